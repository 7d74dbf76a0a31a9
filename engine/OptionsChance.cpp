/*
 * Reads, checks, repairs and saves the lucky-number options through the settings store, each
 * option described once in reglagesChance with its stored width, default, range and accessors.
 * Loading copies each stored value's bytes over its field and falls back to the default for an
 * unreadable one. It then writes the defaults back when the marker is 0 or any value is out of
 * range, or rewrites readable values after errors. Last, it throws one message gathering every
 * warning and error. Saving queues every setting, then calls enregistrer once.
 */
#include "OptionsChance.h"

#include "Erreurs.h"
#include "MagasinReglages.h"

#include <string>
#include <vector>

namespace lunespiral {

// The marker verif takes one byte, ranges over 0..1 and is the only entry flagged as a marker, so
// appliquerOptionsParDefaut leaves it alone; the three options take four bytes each.
const std::array<Reglage, 4> reglagesChance{{
    {"verif", 1, 0, 0, 1, true, [](const OptionsChance& o) -> std::int32_t { return o.verif; },
     [](OptionsChance& o, std::int32_t v) { o.verif = static_cast<std::uint8_t>(v); }},
    {"optionNbNumerosDeLaChance", 4, optionsParDefaut.optionNbNumerosDeLaChance, 1, 10, false,
     [](const OptionsChance& o) { return o.optionNbNumerosDeLaChance; },
     [](OptionsChance& o, std::int32_t v) { o.optionNbNumerosDeLaChance = v; }},
    {"optionMinRange", 4, optionsParDefaut.optionMinRange, 1, 500, false,
     [](const OptionsChance& o) { return o.optionMinRange; },
     [](OptionsChance& o, std::int32_t v) { o.optionMinRange = v; }},
    {"optionMaxRange", 4, optionsParDefaut.optionMaxRange, 1, 500, false,
     [](const OptionsChance& o) { return o.optionMaxRange; },
     [](OptionsChance& o, std::int32_t v) { o.optionMaxRange = v; }},
}};

namespace {

QString nomDe(const Reglage& r) {
    return QString::fromLatin1(r.nom);
}

QByteArray octets(const Reglage& r, const OptionsChance& o) {
    // Little-endian whatever the machine, as the store has always held them.
    const auto v = static_cast<std::uint32_t>(r.lire(o));
    QByteArray b(static_cast<qsizetype>(r.octets), '\0');
    // Byte i holds bits 8i to 8i+7: 49 (0x31) over four bytes becomes 31 00 00 00.
    for (int i = 0; i < r.octets; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// Copies a stored value into the low-order bytes of the field; the bytes it does not reach
// keep their value. Throws when the value cannot be read.
void lireValeur(const MagasinReglages& magasin, const Reglage& r, OptionsChance& o) {
    const auto valeur = magasin.lire(nomDe(r));
    if (!valeur) return;
    // A shorter value is accepted and overwrites only the field's low bytes.
    if (valeur->size() > static_cast<qsizetype>(r.octets))
        throw ErreurReglages("Réglage " + guillemets(nomDe(r)) +
                             " illisible : " + std::to_string(valeur->size()) +
                             " octets au lieu de " + std::to_string(r.octets) + ".");
    // Starting from the field's current value keeps the bytes the stored value does not reach: a
    // single byte 0x02 over 0x00000100 gives 0x00000102.
    auto v = static_cast<std::uint32_t>(r.lire(o));
    for (qsizetype i = 0; i < valeur->size(); ++i) {
        const auto decalage = 8 * static_cast<unsigned>(i);
        v = (v & ~(std::uint32_t{0xFF} << decalage)) |
            (std::uint32_t{static_cast<unsigned char>((*valeur)[i])} << decalage);
    }
    r.ecrire(o, static_cast<std::int32_t>(v));
}

} // namespace

OptionsChance& optionsChance() {
    // One set for the whole process, built on the first call.
    static OptionsChance options;
    return options;
}

bool validerOptions(const OptionsChance& o) {
    for (const Reglage& r : reglagesChance)
        if (r.lire(o) < r.minimum || r.lire(o) > r.maximum) return false;
    // Once every field is within its own range, the count must also fit in the range: 10 numbers
    // from 5..9 fail, since only 5 exist.
    return o.optionNbNumerosDeLaChance <= tailleDeLaPlage(o.optionMinRange, o.optionMaxRange);
}

int tailleDeLaPlage(std::int32_t minimum, std::int32_t maximum) {
    // Counts both ends, whichever order they come in: 1..49 gives 49, and so does 49..1.
    return (maximum >= minimum ? maximum - minimum : minimum - maximum) + 1;
}

void appliquerOptionsParDefaut(OptionsChance& options, MagasinReglages& magasin) {
    for (const Reglage& r : reglagesChance)
        if (!r.marqueur) r.ecrire(options, r.parDefaut);
    sauverOptions(options, magasin);
}

void sauverOptions(const OptionsChance& options, MagasinReglages& magasin) {
    for (const Reglage& r : reglagesChance) magasin.ecrire(nomDe(r), octets(r, options));
    magasin.enregistrer();
}

void chargerOptions(OptionsChance& options, MagasinReglages& magasin) {
    std::vector<std::string> erreurs;
    if (magasin.avertissement()) erreurs.push_back(*magasin.avertissement());
    bool illisible = false;
    for (const Reglage& r : reglagesChance) {
        try {
            lireValeur(magasin, r, options);
        } catch (const ErreurReglages& e) {
            erreurs.push_back(e.what());
            // Only the unreadable field is reset; illisible later adds the sentence saying the
            // default is taken back.
            r.ecrire(options, r.parDefaut);
            illisible = true;
        }
    }

    // A failing save is caught here so that its message joins the earlier ones instead of
    // replacing them.
    try {
        if (options.verif == 0) {
            // First run, or the marker was never written.
            options.verif = 1;
            appliquerOptionsParDefaut(options, magasin);
        } else if (!validerOptions(options)) {
            // A marker other than 0 or 1 is repaired too: written back as it was, it would
            // throw the user's options away at every start.
            options.verif = 1;
            appliquerOptionsParDefaut(options, magasin);
        } else if (!erreurs.empty()) {
            // Put readable values back in place of those that were not.
            sauverOptions(options, magasin);
        }
    } catch (const ErreurReglages& e) {
        erreurs.push_back(e.what());
    }

    if (!erreurs.empty()) {
        std::string message;
        // Joined by newlines: the store's warning first, then the reading errors in the table's
        // order, then any save error.
        for (const auto& e : erreurs) message += (message.empty() ? "" : "\n") + e;
        if (illisible) message += "\nLa valeur par défaut est reprise.";
        throw ErreurReglages(message);
    }
}

} // namespace lunespiral
