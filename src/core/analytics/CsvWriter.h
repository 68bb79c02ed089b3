#pragma once

#include <QByteArray>
#include <QStringView>

// Rows of comma-separated values appended to a buffer: UTF-8, rows ended by
// CR LF. A field is enclosed in double quotes (a quote inside written twice)
// when it holds a comma, a semicolon, a double quote, a tab or a line break,
// or begins or ends with a blank; every other field is written as it is.
class CsvWriter
{
public:
    explicit CsvWriter(QByteArray& out) : out_(out) {}

    void text(QStringView value);
    void text(const QByteArray& utf8);
    void integer(qint64 value);
    // value / 10^decimals with exactly that many decimals ("-0.05", "12.00").
    void fixed(qint64 scaled, int decimals);
    void empty() { separate(); }
    void endRow();

private:
    void separate();

    QByteArray& out_;
    bool rowStarted_ = false;
};
