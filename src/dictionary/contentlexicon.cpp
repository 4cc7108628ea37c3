// The words of each language that the content rules look for. Verbs are listed with every form
// the dictionaries use, since a writer who drops "annonce" for "annonçait" has not changed voice.
#include "dictionary/contentcorpus.h"

#include <initializer_list>

namespace songe::contentcheck {
namespace {

// Wraps the alternatives in a non-capturing group between word boundaries, so "mort|morte" matches
// the whole of "morte" but nothing inside "mortel". With Unicode properties, \b treats accented
// letters as letters, so a form ending in é is bounded correctly.
QRegularExpression words(const QString& alternatives)
{
    return QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(alternatives),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
}

// `forms` is a regular-expression fragment of alternatives, not a plain word; `name` labels the
// resulting pattern.
struct Verb {
    const char* name;
    const char* forms;
    bool predicts;  // a prediction verb, beside being interpretive
};
// Named values for the `predicts` field, so that each table row says what its verb does.
constexpr bool predicts = true;
constexpr bool interprets = false;

// Each verb gets its own interpretive pattern, and the forms of the predicting verbs are also
// joined into the one `prediction` expression. Every verb is therefore interpretive, and a
// predicting verb is matched by both.
void setVerbs(Lexicon& l, std::initializer_list<Verb> verbs)
{
    QStringList predictions;
    for (const Verb& verb : verbs) {
        l.interpretive.push_back({QString::fromUtf8(verb.name), words(QString::fromUtf8(verb.forms))});
        if (verb.predicts)
            predictions << QString::fromUtf8(verb.forms);
    }
    // Joining with | works because each fragment lands inside the outer group: "announc(?:e|es)"
    // and "warn(?:s)?" become \b(?:announc(?:e|es)|warn(?:s)?)\b.
    l.prediction = words(predictions.join(u'|'));
}

// An expression that matches nothing, for a rule of the other language.
QRegularExpression none()
{
    // (?!) fails at every position; an empty pattern would instead match everywhere.
    return QRegularExpression(QStringLiteral("(?!)"));
}

Lexicon french()
{
    Lexicon l;
    // Classes such as [cç] take both "annonce" and "annonçait", and [ée] also takes a spelling
    // without the accent. The \s+ in "met en garde" accepts any run of whitespace between the
    // words.
    setVerbs(l, {
        {"annonce", "annon[cç](?:e|es|ent|er|é|ée|és|ées|ait|aient|era|eront|erait|eraient)", predicts},
        {"promet", "prom(?:et|ets|ettent|ettre|ettait|ettaient|ettra|ettront|ettrait|ettraient|is|ise|ises)", predicts},
        {"présage", "pr[ée]sag(?:e|es|ent|er|é|ée|eait|eaient|era|eront|erait)", predicts},
        {"signifie", "signifi(?:e|es|ent|er|é|ait|aient|era|eront|erait)", interprets},
        {"symbolise", "symbolis(?:e|es|ent|er|é|ée|ait|aient|era|erait)", interprets},
        {"met en garde", "(?:met|mettent|mettre|mettait|mettaient|mettra|mettrait)\\s+en\\s+garde", predicts},
        {"augure", "augur(?:e|es|ent|er|ait|era|erait)", predicts},
        {"prédit", "pr[ée]di(?:t|s|sent|re|sait|saient|ra|ront|rait)", predicts},
        {"révèle", "r[ée]v[èée]l(?:e|es|ent|er|é|ée|ait|aient|era|eront|erait)", interprets},
        {"indique", "indiqu(?:e|es|ent|er|ait|aient|era|erait)", interprets},
        {"trahit", "trah(?:it|is|issent|ir|issait|issaient|ira|iront|irait)", interprets},
        {"avertit", "avert(?:it|is|issent|ir|issait|ira|irait)", predicts},
        {"prévient", "pr[ée]v(?:ient|iennent|enir|enait|iendra|iendrait)", predicts},
        {"signale", "signal(?:e|es|ent|er|ait|aient|era|erait)", interprets},
        {"représente", "repr[ée]sent(?:e|es|ent|er|ait|aient|era|erait)", interprets},
    });
    // Sentences are simplified before matching, so a single literal space in a phrase such as "on
    // dit" also meets text that had a line break there. One match anywhere makes the sentence
    // hedged.
    l.hedge = words(QStringLiteral(
        "on dit|on disait|on raconte|on prétend|on y voit|on y lit|la tradition|traditionnellement|"
        "selon|d'après|peut|peuvent|pourrait|pourraient|souvent|parfois|dans les campagnes|"
        "passe pour|passait pour|volontiers|certains|il arrive|sans doute|peut-être|le folklore|"
        "les anciens|autrefois|jadis|le dicton|le proverbe|une croyance|la croyance"));
    // Each inflected form is listed, because the word boundaries keep a stem such as "mort" from
    // matching a longer form.
    l.illness = words(QStringLiteral(
        "mort|morte|morts|mortes|mourir|meurt|meurent|mourra|mourrait|décès|deuil|deuils|funérailles|"
        "enterrement|agonie|maladie|maladies|malade|malades|trépas|décéder|décède"));
    // The optional groups let one alternative cover both "pour une femme" and "pour une jeune
    // femme".
    l.gender = words(QStringLiteral(
        "pour une (?:jeune )?(?:femme|fille)|pour un (?:jeune )?(?:homme|garçon)|pour la femme|pour l'homme|"
        "pour les femmes|pour les hommes|chez une (?:jeune )?(?:femme|fille)|chez un (?:jeune )?homme|"
        "une femme qui rêve|un homme qui rêve|si c'est une femme|si c'est un homme|pour une épouse|"
        "pour un mari|pour une femme mariée|la jeune fille qui rêve"));
    // A trailing ? makes the last letter optional: "prétendants?" takes singular and plural, and
    // "fiancée?" takes both "fiancé" and "fiancée".
    l.suitor = words(QStringLiteral(
        "prétendants?|soupirants?|mariage|marier|mariera|épouser|épousera|fiançailles|fiancée?|"
        "amoureux|galant|demande en mariage"));
    // Advice is what the text tells the reader to do; the dreamer who consults a doctor in the
    // dream ("si vous consultez un médecin") is a scene, not advice.
    l.advice = words(QStringLiteral(
        "(?<!vous )(?:consultez|voyez|allez voir) (?:un|votre) (?:médecin|docteur|avocat|notaire)|"
        "(?:il faut|mieux vaut|vous devriez|n'hésitez pas à) (?:consulter|voir|appeler) (?:un|votre) "
        "(?:médecin|docteur|avocat|notaire)|(?<!vous )(?:investissez|achetez des actions|placez votre argent)|"
        "(?:il faut|vous devriez) (?:investir|placer votre argent|emprunter)|"
        "(?<!vous )(?:arrêtez|cessez) votre traitement|(?<!vous )portez plainte"));
    // These English-only expressions match nothing in French; French reproach has `reprocheVerb`
    // and the two word lists.
    l.announce = none();
    l.betray = none();
    l.reproach = none();
    // Besides the usual tenses, takes "reprochez" and "reprochons".
    l.reprocheVerb = words(QStringLiteral("reproch(?:e|es|ent|er|ait|aient|era|erait|ez|ons)"));
    // Plain words, not expressions. Elided articles keep their apostrophe, so "d'" is an entry of
    // its own.
    l.reprocheNoun = {"un", "des", "les", "le", "de", "du", "d'", "ses", "vos", "mes", "tes", "nos",
                      "leurs", "sans", "aux", "ces", "ce", "cette", "quelques", "tout", "en", "leur", "son",
                      "votre", "mon", "ton", "notre"};
    // People named by pronoun, relation or role. These lists use the straight apostrophe ("m'",
    // "quelqu'un"), while `annonceQuality` accepts both l' and l’.
    l.persons = {"on", "il", "elle", "ils", "elles", "je", "tu", "nous", "vous", "me", "te", "se", "lui", "leur",
                 "m'", "t'", "s'", "ami", "amie", "amis", "amies", "proche", "proches", "parent", "parents",
                 "mère", "père", "mari", "femme", "époux", "épouse", "conjoint", "conjointe", "enfant",
                 "enfants", "fils", "fille", "frère", "sœur", "patron", "patronne", "chef", "collègue",
                 "collègues", "voisin", "voisine", "voisins", "quelqu'un", "personne", "autrui", "entourage",
                 "famille", "compagnon", "compagne", "amant", "maîtresse", "inconnu", "inconnue", "homme",
                 "hommes", "femmes", "gens", "défunt", "défunte", "juge", "maître", "professeur", "supérieur",
                 "rêveur", "rêveuse", "aïeul", "grand-mère", "grand-père", "ancêtre", "ancêtres"};
    // Any form of the verb (\w* after the stem), then an article, then a quality noun. \s* lets
    // the noun follow l' directly, as in "annonce l'orgueil", as well as "annonçait la vanité".
    l.annonceQuality = words(QStringLiteral(
        "annon[cç]\\w*\\s+(?:la|le|l'|l’)\\s*(?:vanité|orgueil|fidélité|innocence|pureté|sagesse|force|"
        "courage|prudence|patience|humilité|fierté|jalousie|paresse|avarice|générosité|douceur|ruse|bonté|"
        "loyauté|fragilité|colère|beauté|noblesse|tendresse|naïveté|discrétion|timidité|cruauté|méchanceté|"
        "ambition|vigilance|modestie|gourmandise|curiosité|franchise|sincérité)"));
    return l;
}

// Fills the same fields as the French lexicon. `reprocheNoun` and `persons` stay empty, and the
// French-only expressions match nothing.
Lexicon english()
{
    Lexicon l;
    // [sz] takes both "symbolise" and "symbolize". "foretold" is a separate alternative because it
    // does not share the stem's spelling.
    setVerbs(l, {
        {"announce", "announc(?:e|es|ed|ing)", predicts},
        {"promise", "promis(?:e|es|ed|ing)", predicts},
        {"foretell", "foretell(?:s|ing)?|foretold", predicts},
        {"signify", "signif(?:y|ies|ied|ying)", interprets},
        {"symbolise", "symboli[sz](?:e|es|ed|ing)", interprets},
        {"warn", "warn(?:s|ed|ing)?", predicts},
        {"portend", "portend(?:s|ed|ing)?", predicts},
        {"predict", "predict(?:s|ed|ing)?", predicts},
        {"reveal", "reveal(?:s|ed|ing)?", interprets},
        {"betray", "betray(?:s|ed|ing)?", interprets},
        {"herald", "herald(?:s|ed|ing)?", predicts},
        {"augur", "augur(?:s|ed|ing)?", predicts},
        {"bode", "bod(?:e|es|ed|ing)", predicts},
        {"indicate", "indicat(?:e|es|ed|ing)", interprets},
        {"represent", "represent(?:s|ed|ing)?", interprets},
    });
    // The boundaries keep short modals from matching inside longer words: "may" does not match
    // "maybe", nor "can" "scan".
    l.hedge = words(QStringLiteral(
        "may|might|can|could|often|sometimes|perhaps|folk|folklore|tradition|traditions|traditional|"
        "traditionally|some say|it is said|they say|people say|according to|old wives|was thought|is thought|"
        "believed|country people|the saying|a saying|proverb|the old|superstition"));
    // As in French, every form is listed, since "ill" cannot match "illness" across the word
    // boundary.
    l.illness = words(QStringLiteral(
        "death|deaths|die|dies|died|dying|dead|illness|illnesses|ill|sick|sickness|disease|diseases|"
        "mourning|funeral|funerals|bereavement"));
    // "a young woman" and "a maiden" match anywhere in the sentence, not only after "for".
    l.gender = words(QStringLiteral(
        "for a (?:young )?(?:woman|man|girl|boy|maiden|wife|husband)|a young (?:woman|man|girl)|"
        "for women|for men|a maiden|if a woman|if a man|a woman who dreams|a man who dreams|"
        "a girl who dreams"));
    // "fiancée?" and "fiancee?" take the accented and plain spellings, each with or without the
    // final e.
    l.suitor = words(QStringLiteral(
        "suitors?|marriage|marry|marries|married|wed|wedding|sweethearts?|lovers?|fiancée?|fiancee?|"
        "betrothal|proposal|beau|admirers?"));
    // Most alternatives need a modal before the action, so a scene such as "you see a doctor" is
    // not counted; "seek ... advice" and "invest your savings" match on their own.
    l.advice = words(QStringLiteral(
        "(?:should|must|ought to|need to|had better) (?:see|consult|call|visit) (?:a|your) "
        "(?:doctor|gp|lawyer|solicitor|financial adviser)|seek (?:medical|legal|financial|professional) "
        "(?:advice|help)|(?:should|must) (?:invest|buy shares|buy stocks|take out a loan)|"
        "invest your (?:savings|money)|stop taking your medication"));
    // Single-verb expressions for the English counts. Their forms are also in the verb table,
    // where announce counts as predicting and betray as interpretive.
    l.announce = words(QStringLiteral("announc(?:e|es|ed|ing)"));
    l.betray = words(QStringLiteral("betray(?:s|ed|ing)?"));
    l.reproach = words(QStringLiteral("reproach(?:es|ed|ing)?"));
    l.reprocheVerb = none();
    l.annonceQuality = none();
    return l;
}

}  // namespace

// Both lexicons are built on the first call, whichever language is asked for, and live until the
// program ends, so the returned reference can be kept. Any language other than French gets the
// English one.
const Lexicon& lexicon(Language language)
{
    static const Lexicon fr = french();
    static const Lexicon en = english();
    return language == Language::French ? fr : en;
}

}  // namespace songe::contentcheck
