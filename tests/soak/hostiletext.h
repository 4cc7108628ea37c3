#pragma once

#include <QString>

#include <random>

namespace songe::test {

// Text a hostile user might type or paste: beginnings of real words, accents, quotes, SQL and
// markup fragments, characters outside Windows-1252 and the BMP, control and direction marks,
// now and then a long run. `pasted` text may also hold what no key types (NUL, lone surrogates).
QString hostileText(std::mt19937_64& rng, bool pasted);

}  // namespace songe::test
