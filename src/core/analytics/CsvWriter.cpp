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

void appendDigits(QByteArray& out, quint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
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
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end - digits);
}

void CsvWriter::fixed(qint64 scaled, int decimals)
{
    separate();
    if (scaled < 0)
        out_.append('-');
    // In unsigned arithmetic, so that the most negative value has a magnitude too.
    const quint64 magnitude = scaled < 0 ? 0 - quint64(scaled) : quint64(scaled);
    quint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    appendDigits(out_, magnitude / unit);
    if (decimals <= 0)
        return;
    out_.append('.');
    quint64 fraction = magnitude % unit;
    char tail[20];
    for (int i = decimals - 1; i >= 0; --i) {
        tail[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    out_.append(tail, decimals);
}

void CsvWriter::endRow()
{
    out_.append("\r\n", 2);
    rowStarted_ = false;
}
