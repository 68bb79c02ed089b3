/*
 * Writes the fields of CSV rows into a ByteBuffer. Text is encoded to UTF-8 straight into the row,
 * then kept as it is, or rewritten in its quoted form by the csv library's csv_write2 when it
 * needs quotes. Numbers are formatted with std::to_chars, and decimals with a table of digit
 * pairs. Each field first takes room, with its separating comma, through fieldRoom or separate,
 * writes into it, and commits its end with done(). A field can therefore be dropped by resetting
 * the end to its start. endRow closes the row with CR LF and, for a writer made on a QByteArray,
 * moves the whole row there.
 */
#include "CsvWriter.h"

#include <csv.h>

#include <array>
#include <cstring>

namespace {

// Checks bytes only: the six characters tested are ASCII, and UTF-8 never uses ASCII byte values
// inside a multi-byte character. An empty field is written bare.
bool needsQuotes(const char* utf8, std::size_t size)
{
    if (size == 0)
        return false;
    if (utf8[0] == ' ' || utf8[size - 1] == ' ')
        return true;
    for (std::size_t i = 0; i < size; ++i) {
        switch (utf8[i]) {
        case ',':
        case ';':
        case '"':
        case '\t':
        case '\r':
        case '\n':
            return true;
        default:
            break;
        }
    }
    return false;
}

// Indexed by the number of decimals, so the 0..18 that formatFixed asserts keeps the index inside
// the table.
constexpr quint64 kPowersOfTen[] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL};

// "00" to "99".
constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// magnitude / 10^decimals with that many decimals.
inline char* withDecimals(char* at, quint64 magnitude, int decimals)
{
    const quint64 unit = kPowersOfTen[decimals];
    at = std::to_chars(at, at + 24, magnitude / unit).ptr;
    if (decimals == 0)
        return at;
    *at++ = '.';
    quint64 fraction = magnitude % unit;
    int digits = decimals;
    // Pairs are written from the right, so leading zeros of the fraction stay. For example,
    // magnitude 12345 with 3 decimals gives "12", then ".", then fraction 345: "45" fills the last
    // two places, 3 is left for the single place, and the result is "12.345". Magnitude 5 with 2
    // decimals gives "0.05".
    for (; digits >= 2; digits -= 2) {
        std::memcpy(at + digits - 2, kPairs.data() + 2 * (fraction % 100), 2);
        fraction /= 100;
    }
    if (digits == 1)
        at[0] = char('0' + fraction);
    return at + decimals;
}

template <int Decimals> char* withDecimals(char* at, quint64 magnitude)
{
    return withDecimals(at, magnitude, Decimals);
}

} // namespace

void CsvWriter::text(QStringView value)
{
    // Encoded in the field's place (UTF-8 has at most three bytes for a
    // UTF-16 unit outside the surrogates), copied as it is unless it has to
    // be quoted.
    const std::size_t size = std::size_t(value.size());
    // Three bytes per UTF-16 unit covers every unit written here, because surrogates leave this
    // loop.
    char* const start = fieldRoom(3 * size);
    char* at = start;
    bool encoded = true;
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t c = value[qsizetype(i)].unicode();
        if (c < 0x80) {
            *at++ = char(c);
        } else if (c < 0x800) {
            *at++ = char(0xc0 | (c >> 6));
            *at++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c > 0xdfff) {
            *at++ = char(0xe0 | (c >> 12));
            *at++ = char(0x80 | ((c >> 6) & 0x3f));
            *at++ = char(0x80 | (c & 0x3f));
        } else {
            // A surrogate stops the hand encoding. The whole value is then converted by toUtf8,
            // which handles the pairs.
            encoded = false; // a surrogate: Qt's conversion below
            break;
        }
    }
    const std::size_t bytes = std::size_t(at - start);
    if (encoded && !needsQuotes(start, bytes)) {
        row_->done(at);
        return;
    }
    // Quoted, or converted and perhaps quoted, in the field's place.
    row_->done(start);
    const QByteArray utf8 = encoded ? QByteArray(start, qsizetype(bytes)) : value.toUtf8();
    if (needsQuotes(utf8.constData(), std::size_t(utf8.size())))
        quoted(utf8.constData(), std::size_t(utf8.size()));
    else
        row_->put(utf8.constData(), std::size_t(utf8.size()));
}

void CsvWriter::text(const char* utf8, std::size_t size)
{
    // Bytes already in UTF-8 need no encoding step, so only the separator and quoting apply.
    separate();
    if (needsQuotes(utf8, size))
        quoted(utf8, size);
    else
        row_->put(utf8, size);
}

void CsvWriter::quoted(const char* utf8, std::size_t size)
{
    // The quoted form is at most twice the text and the two quotes.
    const std::size_t room = 2 * size + 2;
    char* at = row_->room(room);
    row_->done(at + csv_write2(at, room, utf8, size, '"'));
}

QByteArray CsvWriter::field(QStringView value)
{
    // Uses a writer on a local ByteBuffer, so no row is moved anywhere and, with started_ false,
    // no comma comes before the field.
    ByteBuffer bytes;
    CsvWriter writer(bytes);
    writer.text(value);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

char* CsvWriter::formatFixed(char* at, qint64 scaled, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 18);
    // The sign is written before the digits, so -5 with 2 decimals gives "-0.05".
    if (scaled < 0)
        *at++ = '-';
    // In unsigned arithmetic, so that the most negative value has a magnitude too.
    const quint64 magnitude = scaled < 0 ? 0 - quint64(scaled) : quint64(scaled);
    // The tables' decimals with a divisor the compiler knows.
    switch (decimals) {
    // Each template instance divides by a constant, for example 100 for 2 decimals; any other
    // count uses the runtime table.
    case 2:
        return withDecimals<2>(at, magnitude);
    case 4:
        return withDecimals<4>(at, magnitude);
    default:
        return withDecimals(at, magnitude, decimals);
    }
}

void CsvWriter::endRow()
{
    // A writer made on a ByteBuffer has no out_, so its rows stay in the caller's buffer.
    // Resetting started_ keeps a comma off the next row's first field.
    row_->put("\r\n", 2);
    if (out_)
        row_->moveTo(*out_);
    started_ = false;
}
