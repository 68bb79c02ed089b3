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

void CsvWriter::separate()
{
    if (rowStarted_)
        out_.append(',');
    rowStarted_ = true;
}

void CsvWriter::text(QStringView value)
{
    text(value.toUtf8());
}

void CsvWriter::text(const QByteArray& utf8)
{
    separate();
    if (!needsQuotes(utf8)) {
        out_.append(utf8);
        return;
    }
    // The quoted form is at most twice the text and the two quotes.
    const qsizetype at = out_.size();
    out_.resize(at + 2 * utf8.size() + 2);
    const std::size_t written = csv_write2(out_.data() + at, std::size_t(out_.size() - at),
                                           utf8.constData(), std::size_t(utf8.size()), '"');
    out_.resize(at + qsizetype(written));
}

void CsvWriter::integer(qint64 value)
{
    // The separator and the digits in one append.
    char field[24];
    char* at = field;
    if (rowStarted_)
        *at++ = ',';
    rowStarted_ = true;
    at = std::to_chars(at, field + sizeof field, value).ptr;
    out_.append(field, at - field);
}

void CsvWriter::fixed(qint64 scaled, int decimals)
{
    Q_ASSERT(decimals >= 0 && decimals <= 18);
    char field[48];
    char* at = field;
    if (rowStarted_)
        *at++ = ',';
    rowStarted_ = true;
    if (scaled < 0)
        *at++ = '-';
    // In unsigned arithmetic, so that the most negative value has a magnitude too.
    const quint64 magnitude = scaled < 0 ? 0 - quint64(scaled) : quint64(scaled);
    quint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    at = std::to_chars(at, field + sizeof field, magnitude / unit).ptr;
    if (decimals > 0) {
        *at++ = '.';
        quint64 fraction = magnitude % unit;
        for (int i = decimals - 1; i >= 0; --i) {
            at[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        at += decimals;
    }
    out_.append(field, at - field);
}

void CsvWriter::endRow()
{
    out_.append("\r\n", 2);
    rowStarted_ = false;
}
