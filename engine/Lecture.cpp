/*
 * Turns a reading into its JSON record and back. The spread's description drives both ways: it
 * names the draw's fields, whether each is one integer or a list of a fixed size, and how the
 * texts are grouped. versJson writes the record as is; depuisJson rebuilds the reading through
 * Lecteur, which notes each field asked for so that finir can refuse any key left over, and throws
 * ErreurFiche with a French reason at the first fault. Texts are held in Windows-1252 and stored
 * as UTF-8 strings.
 */
#include "Lecture.h"

#include "Cp1252.h"
#include "DescriptionTirage.h"
#include "Erreurs.h"
#include "NumerosChance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <set>

namespace lunespiral {

namespace {

// versJson writes this as "format", and depuisJson refuses any record whose "format" differs.
const QString format = QStringLiteral("lunespiral-lecture");
// The longest text a field of the data files or the card table can hold.
constexpr std::size_t longueurTexteMax = 255;

// The names passed in are ASCII, and fromLatin1 takes each byte as one character.
QString cle(const char* nom) {
    return QString::fromLatin1(nom);
}

// Texts are held as Windows-1252 bytes; they are turned into UTF-8 before they become a JSON
// string.
QJsonValue texteJson(const std::string& cp1252) {
    return QString::fromStdString(cp1252VersUtf8(cp1252));
}

QJsonArray entiers(const std::vector<int>& valeurs) {
    QJsonArray a;
    for (int v : valeurs) a.append(v);
    return a;
}

// What the record holds, checked as it is read: every refusal names what is wrong.
class Lecteur {
public:
    explicit Lecteur(const QJsonObject& objet) : objet_(objet) {}

    // The name is noted before the check, so finir counts it as known. Only an absent key is
    // refused here; a null or a wrongly typed value is returned for the caller to check.
    QJsonValue champ(const char* nom) {
        lus_.insert(cle(nom));
        const QJsonValue valeur = objet_.value(cle(nom));
        if (valeur.isUndefined()) refuser("le champ « " + std::string(nom) + " » manque");
        return valeur;
    }
    bool present(const char* nom) const { return objet_.contains(cle(nom)); }

    // The NaN default keeps a non-number from passing as a value. Only integral numbers up to 1e9
    // in size pass, so the cast cannot overflow: 3.0 gives 3, while 3.5, "3" and 2e9 are refused.
    int entier(const QJsonValue& v, const std::string& quoi) {
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || std::trunc(d) != d || std::abs(d) > 1e9)
            refuser("« " + quoi + " » n'est pas un nombre entier");
        return static_cast<int>(d);
    }
    int entier(const char* nom) { return entier(champ(nom), nom); }

    // A negative `compte` takes a list of any length; `numeros` is read that way.
    std::vector<int> entiers(const QJsonValue& v, const std::string& quoi, int compte) {
        if (!v.isArray()) refuser("« " + quoi + " » n'est pas une liste");
        const QJsonArray a = v.toArray();
        if (compte >= 0 && a.size() != compte)
            refuser("« " + quoi + " » compte " + std::to_string(a.size()) + " valeurs au lieu de " +
                    std::to_string(compte));
        std::vector<int> valeurs;
        for (const QJsonValue e : a) valeurs.push_back(entier(e, quoi));
        return valeurs;
    }

    // The limits apply to the converted bytes: "é" counts as one byte of the 255.
    std::string texte(const QJsonValue& v, const std::string& quoi) {
        if (!v.isString()) refuser("« " + quoi + " » n'est pas un texte");
        std::size_t position = 0;
        const auto octets = utf8VersCp1252(v.toString().toStdString(), &position);
        if (!octets) refuser("« " + quoi + " » contient un caractère hors de Windows-1252");
        if (octets->find('\0') != std::string::npos)
            refuser("« " + quoi + " » contient un caractère nul");
        if (octets->size() > longueurTexteMax)
            refuser("« " + quoi + " » dépasse " + std::to_string(longueurTexteMax) + " octets");
        return *octets;
    }

    // Every field of the record has been read: anything more is not ours.
    void finir() const {
        for (const QString& nom : objet_.keys())
            if (!lus_.count(nom)) refuser("champ inconnu « " + nom.toStdString() + " »");
    }

    // Static, so the free functions here and depuisJson can refuse without a Lecteur.
    [[noreturn]] static void refuser(const std::string& raison) { throw ErreurFiche(raison); }

private:
    // A reference: the object must outlive this Lecteur, so callers first keep it in a named
    // local.
    const QJsonObject& objet_;
    std::set<QString> lus_;
};

// An empty list means no lucky numbers, and then "optionsNumeros" must be absent. Otherwise the
// options must be given and valid, and the count must equal "nombre". Each number must lie between
// the two bounds and appear only once. With nombre 3, minimum 10 and maximum 1, the range is
// 1..10, and [2, 2, 5] is refused for the repeated 2.
void lireNumeros(Lecteur& l, Lecture& lecture) {
    lecture.numeros = l.entiers(l.champ("numeros"), "numeros", -1);
    if (lecture.numeros.empty()) {
        if (l.present("optionsNumeros"))
            Lecteur::refuser("« optionsNumeros » est donné sans numéros");
        return;
    }
    const QJsonValue o = l.champ("optionsNumeros");
    if (!o.isObject()) Lecteur::refuser("« optionsNumeros » n'est pas un objet");
    const QJsonObject objet = o.toObject();
    // A Lecteur of its own, so that finir checks the keys of the inner object; the outer one has
    // already noted "optionsNumeros".
    Lecteur options(objet);
    OptionsChance& n = lecture.optionsNumeros;
    n.optionNbNumerosDeLaChance = options.entier("nombre");
    n.optionMinRange = options.entier("minimum");
    n.optionMaxRange = options.entier("maximum");
    options.finir();
    if (!validerOptions(n)) Lecteur::refuser("les options des numéros sont hors de leurs bornes");
    if (static_cast<int>(lecture.numeros.size()) != n.optionNbNumerosDeLaChance)
        Lecteur::refuser("« numeros » compte " + std::to_string(lecture.numeros.size()) +
                         " numéros au lieu de " + std::to_string(n.optionNbNumerosDeLaChance));
    // The bounds are accepted in either order.
    const int bas = std::min(n.optionMinRange, n.optionMaxRange);
    const int haut = std::max(n.optionMinRange, n.optionMaxRange);
    std::set<int> vus;
    for (int x : lecture.numeros) {
        if (x < bas || x > haut)
            Lecteur::refuser("le numéro " + std::to_string(x) + " est hors de " +
                             std::to_string(bas) + " à " + std::to_string(haut));
        if (!vus.insert(x).second)
            Lecteur::refuser("le numéro " + std::to_string(x) + " figure deux fois");
    }
}

} // namespace

int Lecture::placeAffichee() const {
    return descriptionDe(*this).placeAffichee(tirage);
}

std::string Lecture::descriptionNumeros() const {
    // No numbers drawn, no description.
    if (numeros.empty()) return {};
    return descriptionNumerosChance(langue, optionsNumeros.optionNbNumerosDeLaChance,
                                    optionsNumeros.optionMinRange, optionsNumeros.optionMaxRange);
}

// A field that is not a list is written as the single integer it holds. Text numbers in a group
// are 1-based indexes into `textes`. An unnamed group becomes the bare "textes" array; named
// groups become an object, where a group that is not a list is its one string. "numeros" is always
// written, even when empty, and "optionsNumeros" only when it is not, as lireNumeros requires.
QByteArray Lecture::versJson() const {
    const DescriptionTirage& d = descriptionDe(*this);
    QJsonObject o;
    o.insert(QStringLiteral("format"), format);
    o.insert(QStringLiteral("version"), versionFiche);
    o.insert(QStringLiteral("tirage"), cle(d.identifiant));
    o.insert(QStringLiteral("langue"),
             langue == langueAnglais ? QStringLiteral("en") : QStringLiteral("fr"));
    o.insert(QStringLiteral("cartesPersonnelles"), cartesPersonnelles);
    for (const ChampTirage& c : d.champs) {
        const std::vector<int> v = c.lire(tirage);
        o.insert(cle(c.nom), c.liste ? QJsonValue(entiers(v)) : QJsonValue(v.front()));
    }
    o.insert(QStringLiteral("porteurSynthese"), porteurSynthese);
    QJsonObject groupes;
    QJsonArray seule;
    for (const GroupeTextes& g : d.groupesTextes) {
        QJsonArray a;
        for (int t : g.textes) a.append(texteJson(textes.at(static_cast<std::size_t>(t - 1))));
        if (!g.nom)
            seule = a;
        else
            groupes.insert(cle(g.nom), g.liste ? QJsonValue(a) : a.first());
    }
    // When no group has a name, the array of the unnamed group stands for all the texts.
    o.insert(QStringLiteral("textes"), groupes.isEmpty() ? QJsonValue(seule) : QJsonValue(groupes));
    o.insert(QStringLiteral("numeros"), entiers(numeros));
    if (!numeros.empty())
        o.insert(QStringLiteral("optionsNumeros"),
                 QJsonObject{{QStringLiteral("nombre"), optionsNumeros.optionNbNumerosDeLaChance},
                             {QStringLiteral("minimum"), optionsNumeros.optionMinRange},
                             {QStringLiteral("maximum"), optionsNumeros.optionMaxRange}});
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

Lecture Lecture::depuisJson(const QByteArray& json) {
    QJsonParseError erreur{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &erreur);
    if (erreur.error != QJsonParseError::NoError)
        Lecteur::refuser("ce n'est pas du JSON (" + erreur.errorString().toStdString() +
                         ", octet " + std::to_string(erreur.offset) + ")");
    if (!document.isObject()) Lecteur::refuser("ce n'est pas un objet JSON");
    const QJsonObject objet = document.object();
    Lecteur l(objet);

    // A value that is not a string never equals the tag, so it is refused as well.
    if (l.champ("format") != format) Lecteur::refuser("ce n'est pas une fiche de lecture");
    const int version = l.entier("version");
    if (version != versionFiche)
        Lecteur::refuser("version " + std::to_string(version) +
                         " inconnue (attendue : " + std::to_string(versionFiche) + ")");
    const QJsonValue tirage = l.champ("tirage");
    const DescriptionTirage* d =
        tirage.isString() ? descriptionDe(tirage.toString().toStdString()) : nullptr;
    // When the value is not a string there is no description; toVariant still gives a readable
    // name for the message.
    if (!d)
        Lecteur::refuser("tirage « " + tirage.toVariant().toString().toStdString() + " » inconnu");

    Lecture lecture;
    const QJsonValue langue = l.champ("langue");
    if (langue == QStringLiteral("fr"))
        lecture.langue = langueFrancais;
    else if (langue == QStringLiteral("en"))
        lecture.langue = langueAnglais;
    else
        Lecteur::refuser("« langue » n'est ni fr ni en");
    const QJsonValue personnelles = l.champ("cartesPersonnelles");
    if (!personnelles.isBool()) Lecteur::refuser("« cartesPersonnelles » n'est ni true ni false");
    lecture.cartesPersonnelles = personnelles.toBool();

    // The draw of the spread named, each field of it in turn.
    lecture.tirage = d->vide;
    // The draw starts from the spread's empty one. Each field is then read either as a list of
    // exactly `taille` integers or as one integer, and the whole draw is checked against the
    // spread afterwards.
    for (const ChampTirage& c : d->champs)
        c.ecrire(lecture.tirage, c.liste ? l.entiers(l.champ(c.nom), c.nom, c.taille)
                                         : std::vector<int>{l.entier(c.nom)});
    if (const auto faute = d->verifier(lecture.tirage)) Lecteur::refuser(*faute);
    lecture.porteurSynthese = l.entier("porteurSynthese");
    // Only a spread with a carrier at its centre takes 1..22; any other spread takes only 0.
    if (lecture.porteurSynthese < 0 || lecture.porteurSynthese > (d->porteurAuCentre ? 22 : 0))
        Lecteur::refuser(
            "« porteurSynthese » vaut " + std::to_string(lecture.porteurSynthese) +
            (d->porteurAuCentre ? ", hors de 0 à 22" : " pour un tirage sans porteur"));

    // The texts, grouped as the spread names them.
    lecture.textes.resize(d->textes.size());
    const QJsonValue textes = l.champ("textes");
    // `a` starts as a one-element array holding `v`, so a group that is not a list reads its
    // single text from a.at(0). A list must have one string per text number, and each string goes
    // into its 1-based slot. Errors name the position, as "textes.x 2".
    auto lireGroupe = [&](const GroupeTextes& g, const QJsonValue& v, const std::string& quoi) {
        QJsonArray a{v};
        if (g.liste) {
            if (!v.isArray()) Lecteur::refuser("« " + quoi + " » n'est pas une liste");
            a = v.toArray();
            if (a.size() != static_cast<qsizetype>(g.textes.size()))
                Lecteur::refuser("« " + quoi + " » compte " + std::to_string(a.size()) +
                                 " textes au lieu de " + std::to_string(g.textes.size()));
        }
        for (std::size_t i = 0; i < g.textes.size(); ++i)
            lecture.textes[static_cast<std::size_t>(g.textes[i] - 1)] =
                l.texte(a.at(static_cast<qsizetype>(i)),
                        g.liste ? quoi + " " + std::to_string(i + 1) : quoi);
    };
    // This matches versJson: a single unnamed group is stored bare. Named groups get a Lecteur of
    // their own, so an unknown group name is refused.
    if (d->groupesTextes.size() == 1 && !d->groupesTextes.front().nom) {
        lireGroupe(d->groupesTextes.front(), textes, "textes");
    } else {
        if (!textes.isObject()) Lecteur::refuser("« textes » n'est pas un objet");
        const QJsonObject groupes = textes.toObject();
        Lecteur lg(groupes);
        for (const GroupeTextes& g : d->groupesTextes)
            lireGroupe(g, lg.champ(g.nom), std::string("textes.") + g.nom);
        lg.finir();
    }

    // The numbers come last so that l.finir runs after every field of the top level has been asked
    // for.
    lireNumeros(l, lecture);
    l.finir();
    return lecture;
}

} // namespace lunespiral
