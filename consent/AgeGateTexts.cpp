/*
 * Keeps the translations as constant rows and turns them into a map from language code to a map of
 * named texts. Building joins the pieces of each legal line with two generated links, so readers
 * of the table get finished strings. Lookup works on whatever table the caller passes in and falls
 * back to English, which makes the "en" row the one that the others depend on. No changing state
 * is held here: the caller builds the table once and keeps it.
 */
#include "consent/AgeGateTexts.h"

#include <iterator>

namespace consent {

namespace {

// Plain pointers to string literals let the rows be compile-time constants; std::string copies are
// made only when the table is built. Rows are filled by position and all fields share one type, so
// two swapped texts would still compile and simply show up in the wrong place.
struct LanguageRow {
    // Becomes the table key and must equal the device's language code exactly, including case.
    // Norwegian appears under both "nb" and "no" with the same texts, so either code finds it.
    const char* code;
    const char* title;
    const char* sliderText;
    // The same word is quoted inside the legal line of its row, so a new caption has to be changed
    // there too.
    const char* confirmButton;
    // The legal line: the text before the privacy-policy link, its label, the text between the
    // links, and the terms-of-use label.
    const char* before;
    // Worded to fit the sentence around it, so it may be inflected, as in the Polish and Russian
    // rows, and need not suit use as a standalone title.
    const char* privacyLabel;
    // Carries its own space on both sides, because the pieces are joined without separators.
    const char* between;
    // Ends the legal line; no text or punctuation is added after it.
    const char* termsLabel;
};

// In the order the table is filled.
constexpr LanguageRow kRows[] = {
    {"bg", "Моята възраст е…", "Моля, кажете ни на колко години сте. Това няма да повлияе на играта.", "Потвърди",
     "С докосване на „Потвърди“ приемате нашите: ", "Политика за поверителност", " и ", "Условия за ползване"},
    {"cs", "Můj věk je…", "Řekněte nám prosím svůj věk. Na hru to nebude mít vliv.", "Potvrdit",
     "Klepnutím na „Potvrdit“ přijímáte naše: ", "Zásady ochrany osobních údajů", " a ", "Podmínky použití"},
    {"da", "Min alder er…", "Fortæl os venligst din alder. Det påvirker ikke spillet.", "Bekræft",
     "Ved at trykke på »Bekræft« accepterer du vores: ", "Privatlivspolitik", " og ", "Brugsvilkår"},
    {"de", "Mein Alter ist…", "Bitte sag uns dein Alter. Das hat keinen Einfluss auf das Spiel.", "Bestätigen",
     "Mit Tippen auf „Bestätigen“ akzeptierst du unsere: ", "Datenschutzerklärung", " und ", "Nutzungsbedingungen"},
    {"el", "Η ηλικία μου είναι…", "Πείτε μας την ηλικία σας. Αυτό δεν θα επηρεάσει το παιχνίδι.", "Επιβεβαίωση",
     "Πατώντας «Επιβεβαίωση», αποδέχεστε τα εξής: ", "Πολιτική Απορρήτου", " και ", "Όροι Χρήσης"},
    {"en", "My age is…", "Please tell us your age. This will not affect gameplay.", "Confirm",
     "By tapping \"Confirm\", you accept our: ", "Privacy Policy", " and ", "Terms of Use"},
    {"es", "Mi edad es…", "Dinos tu edad, por favor. Esto no afectará al juego.", "Confirmar",
     "Al tocar «Confirmar», aceptas nuestra ", "Política de privacidad", " y nuestras ", "Condiciones de uso"},
    {"et", "Minu vanus on…", "Palun ütle meile oma vanus. See ei mõjuta mängu.", "Kinnita",
     "Nupule „Kinnita“ vajutades nõustud meie dokumentidega: ", "Privaatsuspoliitika", " ja ", "Kasutustingimused"},
    {"fi", "Ikäni on…", "Kerro meille ikäsi. Tämä ei vaikuta pelaamiseen.", "Vahvista",
     "Napauttamalla ”Vahvista” hyväksyt: ", "tietosuojakäytäntömme", " ja ", "käyttöehtomme"},
    {"fr", "Mon âge est…", "Indique-nous ton âge. Cela n’aura aucun effet sur le jeu.", "Confirmer",
     "En touchant « Confirmer », tu acceptes notre ", "Politique de confidentialité", " et nos ",
     "Conditions d’utilisation"},
    {"hr", "Moja dob je…", "Molimo te da nam kažeš koliko imaš godina. To neće utjecati na igru.", "Potvrdi",
     "Dodirom na „Potvrdi” prihvaćaš naša: ", "Pravila privatnosti", " i ", "Uvjete korištenja"},
    {"hu", "Az életkorom…", "Kérjük, add meg az életkorodat. Ez nem befolyásolja a játékot.", "Megerősítés",
     "A „Megerősítés” gomb megérintésével elfogadod a következőket: ", "Adatvédelmi irányelvek", " és ",
     "Felhasználási feltételek"},
    {"it", "La mia età è…", "Indicaci la tua età. Non influirà sul gioco.", "Conferma",
     "Toccando «Conferma», accetti la nostra ", "Informativa sulla privacy", " e i nostri ", "Termini di utilizzo"},
    {"lt", "Mano amžius…", "Nurodyk savo amžių. Tai neturės įtakos žaidimui.", "Patvirtinti",
     "Paliesdamas „Patvirtinti“ sutinki su mūsų dokumentais: ", "Privatumo politika", " ir ", "Naudojimo sąlygos"},
    {"lv", "Mans vecums ir…", "Lūdzu, norādi savu vecumu. Tas neietekmēs spēli.", "Apstiprināt",
     "Pieskaroties „Apstiprināt”, tu piekrīti mūsu dokumentiem: ", "Privātuma politika", " un ",
     "Lietošanas noteikumi"},
    {"nb", "Min alder er…", "Fortell oss hvor gammel du er. Dette påvirker ikke spillet.", "Bekreft",
     "Ved å trykke på «Bekreft» godtar du våre: ", "Personvernerklæring", " og ", "Vilkår for bruk"},
    {"nl", "Mijn leeftijd is…", "Vertel ons je leeftijd. Dit heeft geen invloed op het spel.", "Bevestigen",
     "Door op ‘Bevestigen’ te tikken, ga je akkoord met ons ", "Privacybeleid", " en onze ", "Gebruiksvoorwaarden"},
    {"no", "Min alder er…", "Fortell oss hvor gammel du er. Dette påvirker ikke spillet.", "Bekreft",
     "Ved å trykke på «Bekreft» godtar du våre: ", "Personvernerklæring", " og ", "Vilkår for bruk"},
    {"pl", "Mój wiek to…", "Podaj nam swój wiek. Nie wpłynie to na rozgrywkę.", "Potwierdź",
     "Dotykając „Potwierdź”, akceptujesz naszą ", "Politykę prywatności", " i ", "Warunki korzystania"},
    {"pt", "A minha idade é…", "Diz-nos a tua idade. Isto não afeta o jogo.", "Confirmar",
     "Ao tocar em “Confirmar”, aceitas a nossa ", "Política de Privacidade", " e os nossos ", "Termos de Utilização"},
    {"ro", "Vârsta mea este…", "Te rugăm să ne spui câți ani ai. Acest lucru nu va afecta jocul.", "Confirmă",
     "Atingând „Confirmă”, accepți documentele noastre: ", "Politica de confidențialitate", " și ",
     "Termenii de utilizare"},
    {"ru", "Мой возраст…", "Пожалуйста, укажите свой возраст. Это не повлияет на игру.", "Подтвердить",
     "Нажимая «Подтвердить», вы принимаете нашу ", "Политику конфиденциальности", " и ", "Условия использования"},
    {"sk", "Môj vek je…", "Povedzte nám, prosím, svoj vek. Na hru to nebude mať vplyv.", "Potvrdiť",
     "Ťuknutím na „Potvrdiť“ prijímate naše: ", "Zásady ochrany osobných údajov", " a ", "Podmienky používania"},
    {"sl", "Moja starost je…", "Prosimo, povejte nam, koliko ste stari. To ne bo vplivalo na igro.", "Potrdi",
     "Z dotikom »Potrdi« sprejemate naše: ", "Pravilnik o zasebnosti", " in ", "Pogoje uporabe"},
    {"sv", "Min ålder är…", "Berätta hur gammal du är. Det påverkar inte spelet.", "Bekräfta",
     "Genom att trycka på ”Bekräfta” godkänner du vår ", "Integritetspolicy", " och våra ", "Användarvillkor"},
    {"tr", "Yaşım…", "Lütfen bize yaşını söyle. Bu, oyunu etkilemez.", "Onayla",
     "“Onayla”ya dokunarak şunları kabul etmiş olursun: ", "Gizlilik Politikası", " ve ", "Kullanım Koşulları"},
};

// A link as the age gate's rich text writes it: the label in a blue colour run.
std::string link(const char* path, const char* label) {
    // Starting from a std::string makes each plus a string concatenation, since two bare pointers
    // cannot be added. The site has no trailing slash and the paths begin with one, so exactly one
    // lies between them. The label goes in unescaped and must not contain markup characters
    // itself.
    return std::string("<a href=\"") + kLegalSite + path + "\"><color=#0000FF>" + label + "</color></a>";
}

}  // namespace

// Row order has no effect on lookups, as both map levels sort by key.
AgeGateTextTable buildAgeGateTexts() {
    AgeGateTextTable table;
    for (const LanguageRow& row : kRows) {
        // Assigning through the index creates the entry, or replaces it if a code occurs twice, so
        // the later row would win. The key names must match those that AgeGateScene::init asks
        // for: a misspelt one gives an empty text, not an error.
        table[row.code] = {
            {"title", row.title},
            {"slider-text", row.sliderText},
            {"confirm-button", row.confirmButton},
            {"links-text", std::string(row.before) + link(kPrivacyPolicyPath, row.privacyLabel) + row.between +
                               link(kTermsOfUsePath, row.termsLabel)},
        };
    }
    return table;
}

// The fallback works per text, not per language. A code without a row, such as "ja", takes
// everything from English, while a language lacking just one key would take only that text from
// there.
std::string lookUpAgeGateText(const AgeGateTextTable& table, const std::string& language, const std::string& key) {
    // The pointer from c_str stays valid throughout the loop because language is a reference that
    // is not modified. For "en" itself the second pass merely repeats the first.
    for (const char* lang : {language.c_str(), "en"}) {
        // Uses find because indexing would insert missing entries and is not possible on a const
        // map.
        const auto texts = table.find(lang);
        if (texts == table.end()) continue;
        const auto text = texts->second.find(key);
        // Returns a copy, so the result does not depend on the table staying alive.
        if (text != texts->second.end()) return text->second;
    }
    // Reached only when English lacks the key as well; callers cannot tell this from a text that
    // is stored empty.
    return {};
}

}  // namespace consent
