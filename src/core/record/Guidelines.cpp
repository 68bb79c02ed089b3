/*
 * Fills the guideline records from a text file in the chosen guideline language, then lays fixed
 * texts over them. LoadGuidelines first reads the file into the records. It then sets the short
 * codes that never come from the file. Last, it writes built-in captions and words in the chosen
 * language. Each step overwrites what earlier steps put into the same fields, so the order decides
 * which value wins. The file is read as 8-bit text: a fixed number of header lines, then six lines
 * per record, each decoded and with the two-character sequence backslash-n turned into a real line
 * break.
 */
#include "Guidelines.h"

#include "core/base/Cp1252.h"
#include "core/base/LocalFiles.h"
#include "core/base/ProgramFolder.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"

#include <QBuffer>

#include <algorithm>

namespace {

// Longest line kept from a guideline file; the rest of a longer line is skipped.
constexpr qint64 kMaxLineBytes = 64 * 1024;
// Far more than the 90 lines of a guideline file can hold: a larger file is
// not one, and is not read.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

// Reads one line of an 8-bit file as the platform's text mode does: the line end
// (LF, CR LF) removed, text after a NUL byte dropped. False at the end of the file.
// The buffer is reused from line to line.
bool readLine(QIODevice& file, QByteArray& buffer, QString& line)
{
    // At the end of the data this returns false, which is how readFile tells the end of the file
    // apart from an empty line.
    if (file.atEnd())
        return false;
    // QIODevice::readLine stores at most size - 1 bytes plus a terminating NUL, so up to
    // kMaxLineBytes + 1 bytes arrive; a line of exactly kMaxLineBytes with its LF still comes
    // through whole.
    buffer.resize(kMaxLineBytes + 2);
    const qint64 length = file.readLine(buffer.data(), buffer.size());
    if (length < 0)
        return false;
    QByteArrayView bytes(buffer.constData(), length);
    // A last line without LF also lands here; getChar then fails at once and the loop ends.
    if (!bytes.endsWith('\n')) { // cut off: skip the rest of the line
        char c = 0;
        while (file.getChar(&c) && c != '\n') {
        }
    }
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // A cut-off line can still hold kMaxLineBytes + 1 bytes at this point; the extra byte is
    // dropped.
    bytes = bytes.first(std::min<qsizetype>(bytes.size(), kMaxLineBytes));
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    line = Cp1252::decode(bytes);
    return true;
}

QString withLineBreaks(const QString& field)
{
    QString text = field;
    // Example: the text a, backslash, n, b becomes a, a line break and b.
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// Its values index kBuiltIn, so this order must match the order of that table's rows.
enum Language
{
    English,
    German,
    French,
    Italian
};

struct BuiltInTexts
{
    const char* titleWord;
    const char* lastStoneWord;
    const char* scoreWord;
    const char* throughCaption;
    // One caption per handle record, in the order FirstHandle to FirstHandle + 5.
    const char* handleCaptions[6];
    const char* bonusOn;
    const char* bonusOff;
    const char* notConsidered;
};

// clang-format off
const BuiltInTexts kBuiltIn[] = {
    {"Guidelines for", "last stone", "score", "play on purpose through the house",
     {"clockwise\r\n- In-turn for right handed players\r\n- Out-turn for left handed players",
      "counter clockwise\r\n- Out-turn for right handed players\r\n- In-turn for left handed players",
      "clockwise\r\n  inside to outside", "counter clockwise\r\n  inside to outside",
      "clockwise\r\n  outside to inside", "counter clockwise\r\n  outside to inside"},
     "5 (bonus point)", "No Bonus Points (use 4 - see Preferences)",
     "X (not considered for statistics)"},
    {"Richtlinien für", "letzter Stein", "Spielstand", "absichtlich durchs Haus spielen",
     {"Uhrzeigersinn\r\n- In-turn für Rechthänder\r\n- Out-turn für Linkshänder",
      "Gegenuhrzeigersinn\r\n- Out-turn für Rechtshänder\r\n- In-turn für Linkshänder",
      "Uhrzeigersinn\r\n  von innen nach aussen", "Gegenuhrzeigersinn\r\n  von innen nach aussen",
      "Uhrzeigersinn\r\n  von aussen nach innen", "Gegenuhrzeigersinn\r\n  von aussen nach innen"},
     "5 (Bonus Punkt)", "Bonus Punkte ausgeschaltet (s. Einstellungen)",
     "X (nicht berücksichtigt in der Statistik)"},
    {"Instructions pour", "dernière pierre", "résultat", "à travers la maison (exprès)",
     {"à droite\r\n- In-turn pour droitier\r\n- Out-turn pour gaucher",
      "à gauche\r\n- Out-turn pour droitier\r\n- In-turn pour gaucher",
      "à droite\r\n  l'intérieur vers l'extérieur", "à gauche\r\n  l'intérieur vers l'extérieur",
      "à droite\r\n  l'extérieur vers l'intérieur", "à gauche\r\n  l'extérieur vers l'intérieur"},
     "5 (point bonus)", "Pas de points bonus (voir Préférences)",
     "X (ne pas pris en compte pour statistique)"},
    {"Istruzioni per", "ultimo sasso", "resultato", "Giocare intenzionalmente attraverso tutto il campo",
     {"senso orario\r\n- In-turn per destrimano\r\n- Out-turn per mancino",
      "senso anti-orario\r\n- Out-turn per destrimano\r\n- In-turn per mancino",
      "senso orario\r\n  all'esterno", "senso anti-orario\r\n  all'esterno",
      "senso orario\r\n  all'interno", "senso anti-orario\r\n  all'interno"},
     "5 (punto bonus)", "punto bonus non possibile (-> Preferences)",
     "X (non considerato)"},
};
// clang-format on

Language languageOf(const QString& code)
{
    // Any other code, empty or unknown, falls back to English.
    if (code == QLatin1String("GER"))
        return German;
    if (code == QLatin1String("FRA"))
        return French;
    if (code == QLatin1String("ITA"))
        return Italian;
    return English;
}

} // namespace

QString GuidelineTable::fileName(const QString& language)
{
    // Example: GER gives Guidelines-GER.txt.
    return QStringLiteral("Guidelines-") + language + QStringLiteral(".txt");
}

void GuidelineTable::LoadGuidelines()
{
    const QString language = Settings::read(Key::Preferences::LanguageGuidelines);
    const bool bonus = Settings::read(Key::Options::AllowBonusPoints) != 0;
    // The bonus option only picks which caption the BonusPoint record gets.
    LoadGuidelines(language, bonus, ProgramFolder::locate(fileName(language)));
}

void GuidelineTable::LoadGuidelines(const QString& language, bool allowBonusPoints,
                                    const QString& filePath)
{
    // Order matters: the fixed short codes and the built-in texts are written after the file, so
    // they replace any value the file put into those same fields.
    readFile(filePath);
    setFixedShortCodes();
    setBuiltInTexts(language, allowBonusPoints);
}

void GuidelineTable::readFile(const QString& filePath)
{
    // Never a FIFO or device: opening one would block, reading it not end.
    LocalFiles::Contents contents = LocalFiles::readRegularFile(filePath, kMaxFileBytes);
    // A missing, unreadable or oversized file leaves every record as it was; the fixed codes and
    // built-in texts are still applied afterwards.
    if (!contents.ok())
        return;
    QBuffer file(&contents.bytes);
    file.open(QIODevice::ReadOnly);
    QByteArray buffer;
    QString line;
    // Results are ignored, so a file shorter than its header makes the loop below stop at its
    // first record.
    for (int i = 0; i < HeaderLines; ++i)
        readLine(file, buffer, line);
    for (int i = 0; i < FileTasks; ++i) {
        CGuideline& record = records_[std::size_t(i)];
        // This clears only that one short code; that record's other fields and all later records
        // keep their earlier contents.
        if (!readLine(file, buffer, line)) {
            record.ShortCode.clear(); // the record at which the file ends
            return;
        }
        record.ShortCode = withLineBreaks(line);
        QString* fields[] = {&record.Caption, &record.NormalText, &record.LastStoneText,
                             &record.AheadText, &record.BehindText};
        // A file that ends inside a record leaves the rest of that record's fields empty; the next
        // record then finds the end and returns.
        for (QString* field : fields)
            *field = readLine(file, buffer, line) ? withLineBreaks(line) : QString();
    }
}

void GuidelineTable::setFixedShortCodes()
{
    // Record 11 and the six handle records get short codes that do not depend on the file.
    records_[11].ShortCode = QStringLiteral("->");
    const char* handleCodes[] = {"I", "O", "I_i-o", "O_i-o", "I_o-i", "O_o-i"};
    for (int i = 0; i < 6; ++i)
        records_[std::size_t(FirstHandle + i)].ShortCode = QLatin1String(handleCodes[i]);
}

void GuidelineTable::setBuiltInTexts(const QString& language, bool allowBonusPoints)
{
    // languageOf maps every code other than GER, FRA and ITA to the English row.
    const BuiltInTexts& t = kBuiltIn[languageOf(language)];
    records_[0].TitleWord = QString::fromUtf8(t.titleWord);
    records_[0].LastStoneWord = QString::fromUtf8(t.lastStoneWord);
    records_[0].ScoreWord = QString::fromUtf8(t.scoreWord);
    records_[11].Caption = QString::fromUtf8(t.throughCaption);
    for (int i = 0; i < 6; ++i)
        records_[std::size_t(FirstHandle + i)].Caption = QString::fromUtf8(t.handleCaptions[i]);
    // allowBonusPoints only chooses between the two captions of this one record.
    records_[BonusPoint].Caption = QString::fromUtf8(allowBonusPoints ? t.bonusOn : t.bonusOff);
    records_[NotConsidered].Caption = QString::fromUtf8(t.notConsidered);
}
