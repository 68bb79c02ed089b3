/*
 * Builds game-file bytes by hand for the tests, without using the writer under test. Bytes appends
 * little-endian integers, the bit pattern of doubles and two length-prefixed string forms to one
 * growing array. GameFileBuilder walks DocumentFields and CGame in file order and compares its
 * version string to leave out the fields an older layout lacks. Its options choose between the
 * 8-bit and UTF-16 string forms and between short and long times. Each build starts from empty
 * output and records where each stone's tag count begins, so tests can cut or patch the bytes
 * there. fillModel fills a document and the first two ends of a game with distinct values.
 */
#include "GameFileBuilder.h"

#include "core/base/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

// Every wider writer below ends in this one, so the array only grows, one byte at a time, at its
// end.
Bytes& Bytes::u8(quint8 v)
{
    data_.append(char(v));
    return *this;
}

// Low byte first: 0x1234 is written as 34 12.
Bytes& Bytes::u16(quint16 v)
{
    return u8(quint8(v & 0xFF)).u8(quint8(v >> 8));
}

// Low half first, so 0x11223344 is written as 44 33 22 11.
Bytes& Bytes::u32(quint32 v)
{
    return u16(quint16(v & 0xFFFF)).u16(quint16(v >> 16));
}

// The unsigned cast keeps the two's-complement bits, so -1 is written as eight FF bytes.
Bytes& Bytes::i64(qint64 v)
{
    const auto u = quint64(v);
    return u32(quint32(u & 0xFFFFFFFF)).u32(quint32(u >> 32));
}

// memcpy copies the double's bit pattern rather than converting its value, and those eight bytes
// go out low byte first.
Bytes& Bytes::f64(double v)
{
    quint64 u;
    std::memcpy(&u, &v, sizeof u);
    return i64(qint64(u));
}

Bytes& Bytes::raw(const QByteArray& b)
{
    data_.append(b);
    return *this;
}

// Writes the marker FF FE FF (0xFFFE goes out low byte first), then the count of UTF-16 code units
// in the shortest of three forms, then each unit low byte first. Five units give FF FE FF 05, 300
// units give FF FE FF FF 2C 01, and 0xFFFE or more give FF, FF FF and a four-byte count.
Bytes& Bytes::utf16(const QString& s)
{
    u8(0xFF).u16(0xFFFE);
    const auto n = quint32(s.size());
    if (n < 0xFF)
        u8(quint8(n));
    else if (n < 0xFFFE)
        u8(0xFF).u16(quint16(n));
    else
        u8(0xFF).u16(0xFFFF).u32(n);
    for (const QChar c : s)
        u16(c.unicode());
    return *this;
}

// Uses the same three-form length as utf16 but without the marker, and it counts encoded bytes
// rather than characters; the encoded bytes then follow unchanged.
Bytes& Bytes::cp1252(const QString& s)
{
    const QByteArray b = Cp1252::encode(s);
    const auto n = quint32(b.size());
    if (n < 0xFF)
        u8(quint8(n));
    else if (n < 0xFFFE)
        u8(0xFF).u16(quint16(n));
    else
        u8(0xFF).u16(0xFFFF).u32(n);
    return raw(b);
}

// Every text field goes through here, so one option switches the whole file between the two string
// forms.
void GameFileBuilder::string(const QString& s)
{
    if (options_.eightBitStrings)
        out_.cp1252(s);
    else
        out_.utf16(s);
}

// With shortTimes the value is narrowed to 32 bits before it is written; otherwise the full 64-bit
// value is passed on.
void GameFileBuilder::time(qint64 t)
{
    if (options_.shortTimes)
        out_.shortTime(qint32(t));
    else
        out_.longTime(t);
}

void GameFileBuilder::stone(const CStone& s)
{
    // QString comparison is lexicographic, so "6" sorts below "6.0.0" and gets no delivery time or
    // tags, while "6.1.0" sorts above it.
    const bool v6 = version_ >= QLatin1String("6.0.0");
    out_.i32(s.StoneFlag).i32(s.TeamId).i32(s.PlayerIndex).i32(s.PlayerId);
    out_.i32(s.Task).i32(s.Handle).i32(s.Points);
    // Only the exact version "4.0" gets 17 position pairs; every other version, "4.5" included,
    // gets 18.
    const int pairs = version_ == QLatin1String("4.0") ? 17 : 18;
    for (int i = 0; i < pairs; ++i)
        out_.i32(s.Positions[std::size_t(i)].x).i32(s.Positions[std::size_t(i)].y);
    string(s.Remark);
    string(s.Comment);
    if (!v6)
        return;
    time(s.DeliveryTime);
    // The offset is taken before the count is written, so it points at the two count bytes that
    // tests replace or cut at.
    tagCountOffsets.append(out_.size());
    out_.u16(quint16(s.Tags.size()));
    for (const CTagEvent& tag : s.Tags) {
        time(tag.TagTime);
        out_.i32(qint32(tag.TagDuration));
        string(tag.TagName);
        string(tag.TagOutcome);
    }
}

// Resetting the output and the offsets lets one builder make several files; the offsets then
// describe only the last one.
QByteArray GameFileBuilder::build(const DocumentFields& doc, const CGame& game)
{
    out_ = Bytes();
    tagCountOffsets.clear();
    // These checks look at the first character only: "5.0" gets ShowTarget, only versions starting
    // with '6' or above get IceAlert, and an empty version compares as the null QChar and gets
    // neither.
    const QChar first = version_.isEmpty() ? QChar() : version_.front();
    string(version_);
    string(doc.City);
    out_.i32(doc.GameDate.Status).f64(doc.GameDate.Value);
    string(doc.Scorer1);
    string(doc.Scorer2);
    out_.i32(doc.OldLineSize).i32(doc.FirstEndDirection).i32(doc.ShowBroom);
    if (first >= QLatin1Char('5'))
        out_.i32(doc.ShowTarget).i32(0).i32(0);
    out_.i32(doc.Ice).i32(doc.Lines).i32(doc.Feet6).i32(doc.Feet4).i32(doc.Feet2);
    out_.i32(doc.Tee).i32(doc.Dark).i32(doc.Light);
    if (first >= QLatin1Char('6'))
        out_.i32(doc.IceAlert);
    // Two empty strings are written here in every layout, each as a bare length prefix, with the
    // marker in front in the UTF-16 form.
    string({});
    string({});
    out_.i32(doc.SavedSecondId1).i32(doc.SavedSecondId2);
    for (const CIDString* id : {&doc.Competition, &doc.Event, &doc.Session, &doc.Sheet}) {
        out_.i16(id->Id);
        string(id->Text);
    }
    // Every team and every player slot in the arrays is written, whether or not the game uses it.
    for (const CTeam& team : game.Teams) {
        out_.i16(team.Id);
        string(team.Text);
        string(team.ShortName);
        out_.i32(team.TeamCounter1).i32(team.TeamCounter2).i32(team.TeamTotal);
        out_.i32(team.TeamCounter3);
        for (const CPlayer& p : team.Players) {
            out_.i16(p.Id);
            string(p.Text);
            out_.i32(p.OrderNumber);
            string(p.Role);
        }
    }
    out_.i32(game.GameValue1);
    out_.i32(game.RecordEnd).i32(game.RecordPlayer).i32(game.RecordStone).i32(game.RecordOrder);
    out_.i32(game.MisEnd).i32(game.MisPlayer).i32(game.MisStone).i32(game.MisOrder);
    string(game.MisLabel);
    out_.i32(game.GameState).i32(game.GameValue2);
    // This is a full string comparison again: "5.0" sorts below "5.0.2" and gets no summaries,
    // while "6" sorts above it.
    if (version_ >= QLatin1String("5.0.2")) {
        string(game.SummaryText1);
        string(game.SummaryText2);
        string(game.SummaryText3);
    }
    if (version_ >= QLatin1String("5.4.0"))
        out_.i32(game.MixedDoubles);
    // Ends 0 through RecordEnd are written, clamped to the last end. RecordEnd 1 writes ends 0 and
    // 1, and a negative one writes none. One past the game writes every end, while the header
    // above still holds the out-of-range value.
    for (int e = 0; e <= std::min(game.RecordEnd, CGame::EndCount - 1); ++e) {
        const CEnd& end = game.Ends[std::size_t(e)];
        out_.i32(end.FirstThrowerFlag).i32(end.EndValue1).i32(end.EndValue2);
        out_.i32(end.EndScore[0]).i32(end.EndScore[1]);
        // Unlike the first-character checks in the header, this compares the whole string, so "6"
        // gets no end start time.
        if (version_ >= QLatin1String("6.0.0"))
            time(end.EndStartTime);
        for (const CStone& s : end.Stones)
            stone(s);
    }
    return out_.data();
}

// Only ends 0 and 1 are filled; the later ends keep the values the game already had. Many texts
// carry non-ASCII characters so that both string forms are exercised.
void fillModel(DocumentFields& doc, CGame& game)
{
    doc.City = QStringLiteral("Zürich – Hallenstadion");
    doc.GameDate = {OleDate::Valid, 46000.75};
    doc.Scorer1 = QStringLiteral("Anne-Marie Bérard");
    doc.Scorer2 = QStringLiteral("Jörg Øster");
    doc.OldLineSize = 3;
    doc.FirstEndDirection = 1;
    doc.ShowBroom = 1;
    doc.ShowTarget = 1;
    doc.Ice = 0x00EEDDCC;
    doc.Lines = 0x00010203;
    doc.Feet6 = 0x00112233;
    doc.Feet4 = 0x00445566;
    doc.Feet2 = 0x00778899;
    doc.Tee = 0x00AABBCC;
    doc.Dark = 0x000000FF;
    doc.Light = 0x0000FFFF;
    doc.IceAlert = 0x00123456;
    doc.SavedSecondId1 = 7;
    doc.SavedSecondId2 = -3;
    doc.Competition = {QStringLiteral("WCC €"), 4};
    doc.Event = {QStringLiteral("Men"), 0};
    doc.Session = {QStringLiteral("Round Robin 3"), 12};
    doc.Sheet = {QStringLiteral("Sheet B"), 2};

    for (int t = 0; t < 2; ++t) {
        CTeam& team = game.Teams[std::size_t(t)];
        team.Id = qint16(10 + t);
        team.Text = t == 0 ? QStringLiteral("Schweiz") : QStringLiteral("Canada");
        team.ShortName = t == 0 ? QStringLiteral("SUI") : QStringLiteral("CAN");
        team.TeamCounter1 = 100 + t;
        team.TeamCounter2 = 200 + t;
        team.TeamCounter3 = 300 + t;
        team.TeamTotal = t == 0 ? 2 : 0; // what the ends give at the recording position
        for (int p = 0; p < 5; ++p) {
            CPlayer& player = team.Players[std::size_t(p)];
            // The second player of team 1 gets id 127 instead of 21; the other players get 20 *
            // team + slot.
            player.Id = qint16(p == 1 && t == 1 ? 127 : 20 * t + p);
            player.Text = QStringLiteral("Spieler %1/%2 ß").arg(t).arg(p);
            player.OrderNumber = 9 - p;
            player.Role = p == 2 ? QStringLiteral("Skip") : QString();
        }
    }
    game.GameValue1 = 7;
    // Recording end 1 makes the builder write ends 0 and 1, which are the two filled below.
    game.setRecordingPosition({1, 2, 1, 1});
    game.setMisPosition({0, 3, 0, 1});
    game.MisLabel = QStringLiteral("Entscheidender Stein");
    game.GameState = 6;
    game.GameValue2 = 0;
    game.SummaryText1 = QStringLiteral("Gut gespielt");
    game.SummaryText2 = QStringLiteral("Zweites Ende «schwach»");
    game.SummaryText3 = QStringLiteral("…");
    game.MixedDoubles = 1;

    // Handles are picked by stone number n from this list, so values other than 0 and 1 appear:
    // stone 0 gets 5 and stone 2 gets -3.
    constexpr qint32 handles[] = {5, -1, -3, 4, 2, 0, 1, 3};
    for (int e = 0; e < 2; ++e) {
        CEnd& end = game.Ends[std::size_t(e)];
        end.FirstThrowerFlag = e;
        end.EndValue1 = 40 + e;
        end.EndValue2 = -40 - e;
        end.EndScore = {e == 0 ? 2 : 0, e == 0 ? 0 : 9};
        end.EndStartTime = 1700000000 + e * 600;
        for (int i = 0; i < CEnd::StoneCount; ++i) {
            CStone& s = end.Stones[std::size_t(i)];
            // n numbers the stones across both ends, so every value derived from it differs from
            // stone to stone.
            const int n = e * 16 + i;
            s.StoneFlag = n % 3;
            // i / 8 gives team 10 to stones 0–7 and team 11 to stones 8–15; the player index steps
            // every two stones, and PlayerId matches that team's player ids.
            s.TeamId = 10 + i / 8;
            s.PlayerIndex = (i % 8) / 2;
            s.PlayerId = 20 * (i / 8) + (i % 8) / 2;
            s.Task = n % 14;
            s.Handle = handles[n % 8];
            s.Points = n % 9;
            for (int k = 0; k < CStone::PositionCount; ++k)
                s.Positions[std::size_t(k)] = {k == 3 ? 32767 : 10 * n + k, 32767 - k};
            s.Remark = QStringLiteral("Remark %1 é").arg(n);
            s.Comment = n % 2 ? QStringLiteral("Commentaire n° %1").arg(n) : QString();
            s.DeliveryTime = 1700000000 + n * 30;
            s.Tags.clear();
            // Each stone gets n % 3 tags: stone 0 gets none, stone 1 one, stone 2 two, and stone
            // 15 of end 1 (n = 31) one.
            for (int k = 0; k < n % 3; ++k)
                s.Tags.append({1700000000 + n * 30 + k, 5 + k, QStringLiteral("Draw"),
                               QStringLiteral("Gut %1").arg(k)});
        }
    }
}
