#pragma once

#include "ByteBuffer.h"

#include <QByteArray>
#include <QStringView>

#include <charconv>

// Rows of comma-separated values appended to a buffer: UTF-8, rows ended by
// CR LF. A field is enclosed in double quotes (a quote inside written twice)
// when it holds a comma, a semicolon, a double quote, a tab or a line break,
// or begins or ends with a blank; every other field is written as it is.
// A row reaches a QByteArray whole, at endRow(); a ByteBuffer gets the fields
// as they are written.
class CsvWriter
{
public:
    explicit CsvWriter(QByteArray& out) : out_(&out), row_(&own_) {}
    explicit CsvWriter(ByteBuffer& out) : row_(&out) {}

    void text(QStringView value);
    void text(const QByteArray& utf8) { text(utf8.constData(), std::size_t(utf8.size())); }
    void text(const char* utf8, std::size_t size);
    // A field as field() gives it, written as it is: for a text written in
    // many rows, encoded once.
    void encoded(const QByteArray& field)
    {
        separate();
        row_->put(field.constData(), std::size_t(field.size()));
    }
    void integer(qint64 value)
    {
        char* at = fieldRoom(20);
        row_->done(std::to_chars(at, at + 20, value).ptr);
    }
    // value / 10^decimals with exactly that many decimals ("-0.05", "12.00").
    void fixed(qint64 scaled, int decimals)
    {
        row_->done(formatFixed(fieldRoom(24 + std::size_t(decimals)), scaled, decimals));
    }
    void empty() { separate(); }
    void endRow();

    // The bytes text() writes for a value.
    static QByteArray field(QStringView value);
    // The digits fixed() writes, at `at` (room for 24 + decimals characters);
    // returns the end.
    static char* formatFixed(char* at, qint64 scaled, int decimals);

private:
    void separate()
    {
        if (started_)
            row_->put(',');
        started_ = true;
    }
    // Room for a field of at most n bytes, after its comma.
    char* fieldRoom(std::size_t n)
    {
        char* at = row_->room(n + 1);
        if (started_)
            *at++ = ',';
        started_ = true;
        return at;
    }
    void quoted(const char* utf8, std::size_t size);

    QByteArray* out_ = nullptr;
    ByteBuffer own_;
    ByteBuffer* row_;
    bool started_ = false;
};
