// Draws resources/sky.jpg: fractal value-noise clouds on a plane overhead,
// seen through a camera tilted up from the horizon, over a vertical blue gradient.
// Usage: songe-make-sky [output.jpg] [quality]
// All randomness comes from kSeed, so the same Qt and libjpeg give the same bytes.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QLinearGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>

namespace {

constexpr int kSize = 1024;
constexpr std::uint32_t kSeed = 19740317;

struct Vec2 { double x, y; };

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double mix(double a, double b, double t) { return a + (b - a) * t; }

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed)
    {
        // mt19937's raw output is fixed by the standard; its distributions and
        // std::shuffle are not, so both are done by hand.
        std::mt19937 rng(seed);
        for (int i = 0; i < 256; ++i) {
            m_perm[i] = static_cast<std::uint8_t>(i);
            m_value[i] = static_cast<double>(rng() >> 8) / double(1u << 24);
        }
        for (int i = 255; i > 0; --i)
            std::swap(m_perm[i], m_perm[rng() % static_cast<std::uint32_t>(i + 1)]);
    }

    // Smooth noise in [0, 1).
    double at(double x, double y) const
    {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const double tx = fade(x - fx), ty = fade(y - fy);
        const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
        const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        return mix(mix(a, b, tx), mix(c, d, tx), ty);
    }

    // Fractal sum; octaves finer than `footprint` (one pixel, in noise units)
    // fade out, otherwise the far clouds near the horizon turn to glitter.
    double fbm(Vec2 p, double footprint, int octaves = 9) const
    {
        double sum = 0.0, amp = 0.5, norm = 0.0, freq = 1.0;
        for (int i = 0; i < octaves; ++i) {
            const double detail = 1.0 - smoothstep(0.25, 0.75, footprint * freq);
            sum += amp * detail * at(p.x, p.y);
            sum += amp * (1.0 - detail) * 0.5;
            norm += amp;
            // Rotate each octave so the lattice axes do not line up.
            p = Vec2{1.6 * p.x - 1.2 * p.y + 17.3, 1.2 * p.x + 1.6 * p.y - 9.1};
            freq *= 2.0;
            amp *= 0.5;
        }
        return sum / norm;
    }

private:
    static double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

    double lattice(int x, int y) const
    {
        return m_value[m_perm[(m_perm[x & 255] + y) & 255]];
    }

    std::array<std::uint8_t, 256> m_perm{};
    std::array<double, 256> m_value{};
};

struct Rgb { double r, g, b; };

Rgb mix(Rgb a, Rgb b, double t)
{
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

QImage skyGradient()
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, kSize);
    g.setColorAt(0.00, QColor(38, 92, 182));
    g.setColorAt(0.35, QColor(66, 124, 206));
    g.setColorAt(0.70, QColor(116, 166, 226));
    g.setColorAt(0.92, QColor(168, 202, 236));
    g.setColorAt(1.00, QColor(192, 216, 240));
    p.fillRect(img.rect(), g);
    return img;
}

QImage render()
{
    const ValueNoise noise(kSeed);
    QImage img = skyGradient();

    // Camera: tilted 38 degrees up with a 70 degree field, so the bottom row sits
    // just above the horizon and the top looks well up into the sky.
    const double pitch = 38.0 * std::numbers::pi / 180.0;
    const double tanHalf = std::tan(35.0 * std::numbers::pi / 180.0);
    const double cosP = std::cos(pitch), sinP = std::sin(pitch);
    const double pixelAngle = 2.0 * tanHalf / kSize;
    const double cloudHeight = 1.0;
    const double scale = 0.9;
    const Vec2 drift{3.7, 11.2};
    // Light from the upper left, projected on the cloud plane.
    const Vec2 toSun{-0.6, 0.8};
    const Rgb lit{255, 255, 253}, shade{176, 188, 209}, base{142, 156, 182};

    for (int py = 0; py < kSize; ++py) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(py));
        for (int px = 0; px < kSize; ++px) {
            const double sx = ((px + 0.5) / kSize * 2.0 - 1.0) * tanHalf;
            const double sy = (1.0 - (py + 0.5) / kSize * 2.0) * tanHalf;
            double dx = sx, dy = sy * cosP + sinP, dz = -sy * sinP + cosP;
            const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
            dx /= len; dy /= len; dz /= len;
            if (dy <= 0.002)
                continue;

            const double t = cloudHeight / dy;
            // Clouds a little longer across the view than deep, like wind-drawn cumulus.
            const Vec2 p{dx * t * scale * 0.8 + drift.x, dz * t * scale + drift.y};
            const double footprint = t * pixelAngle * scale / std::max(dy, 0.05);

            const Vec2 warp{noise.fbm({p.x * 0.5 + 5.2, p.y * 0.5 + 1.3}, footprint * 0.5, 4),
                            noise.fbm({p.x * 0.5 - 8.4, p.y * 0.5 + 2.8}, footprint * 0.5, 4)};
            const Vec2 q{p.x + 0.7 * warp.x, p.y + 0.7 * warp.y};
            const double n = noise.fbm(q, footprint);

            // Patchy coverage: some stretches of sky stay clear.
            const double cover = 0.47 + 0.12 * noise.at(p.x * 0.23 + 40.0, p.y * 0.23 - 7.0);
            double density = smoothstep(cover, cover + 0.16, n);
            if (density <= 0.0)
                continue;

            // Brighter where the cloud thins towards the sun, grey where it thickens away from it.
            const double ahead = noise.fbm({q.x + toSun.x * 0.06, q.y + toSun.y * 0.06}, footprint);
            const double light = std::clamp(0.55 + (n - ahead) * 9.0, 0.0, 1.0);
            const double thick = smoothstep(cover + 0.08, cover + 0.30, n);
            Rgb c = mix(shade, lit, light);
            c = mix(c, base, thick * (1.0 - light) * 0.55);

            // Distant clouds melt into the haze above the horizon.
            const QColor sky = QColor::fromRgb(line[px]);
            const double haze = 1.0 - smoothstep(0.02, 0.35, dy);
            const Rgb skyRgb{double(sky.red()), double(sky.green()), double(sky.blue())};
            c = mix(c, mix(skyRgb, Rgb{235, 240, 248}, 0.5), haze * 0.6);
            density *= 1.0 - 0.35 * haze;

            const Rgb out = mix(skyRgb, c, density);
            line[px] = qRgb(int(std::lround(std::clamp(out.r, 0.0, 255.0))),
                            int(std::lround(std::clamp(out.g, 0.0, 255.0))),
                            int(std::lround(std::clamp(out.b, 0.0, 255.0))));
        }
    }
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    // Needed only so Qt finds its JPEG plugin.
    QCoreApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sky.jpg");
    const int quality = argc > 2 ? std::atoi(argv[2]) : 85;
    if (quality < 1 || quality > 100) {
        std::fprintf(stderr, "usage: songe-make-sky [output.jpg] [quality 1-100]\n");
        return 2;
    }

    const QImage img = render();
    if (!img.save(out, "JPEG", quality)) {
        std::fprintf(stderr, "songe-make-sky: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
