#include "CsvWriter.h"

#include <csv.h>

#include <charconv>

namespace {

bool needsQuotes(const QByteArray& utf8)
{
    if (utf8.isEmpty())
        return false;
    if (utf8.front() == ' ' || utf8.back() == ' ')
        return true;
    for (const char c : utf8) {
        switch (c) {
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

} // namespace

void CsvWriter::text(QStringView value)
{
    text(value.toUtf8());
}

void CsvWriter::text(const QByteArray& utf8)
{
    separate();
    if (!needsQuotes(utf8)) {
        row_.append(utf8.constData(), std::size_t(utf8.size()));
        return;
    }
    // The quoted form is at most twice the text and the two quotes.
    const std::size_t at = row_.size();
    row_.resize(at + 2 * std::size_t(utf8.size()) + 2);
    const std::size_t written = csv_write2(row_.data() + at, row_.size() - at, utf8.constData(),
                                           std::size_t(utf8.size()), '"');
    row_.resize(at + written);
}

void CsvWriter::integer(qint64 value)
{
    separate();
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    row_.append(digits, std::size_t(end - digits));
}

void CsvWriter::fixed(qint64 scaled, int decimals)
{
    separate();
    char digits[48];
    const char* end = formatFixed(digits, scaled, decimals);
    row_.append(digits, std::size_t(end - digits));
}

char* CsvWriter::formatFixed(char* at, qint64 scaled, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 18);
    if (scaled < 0)
        *at++ = '-';
    // In unsigned arithmetic, so that the most negative value has a magnitude too.
    const quint64 magnitude = scaled < 0 ? 0 - quint64(scaled) : quint64(scaled);
    quint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    at = std::to_chars(at, at + 24, magnitude / unit).ptr;
    if (decimals > 0) {
        *at++ = '.';
        quint64 fraction = magnitude % unit;
        for (int i = decimals - 1; i >= 0; --i) {
            at[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        at += decimals;
    }
    return at;
}

void CsvWriter::endRow()
{
    row_.append("\r\n", 2);
    out_.append(row_.data(), qsizetype(row_.size()));
    row_.clear(); // the room stays for the next row
    started_ = false;
}
