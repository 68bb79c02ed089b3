#pragma once

#include <QByteArray>
#include <QStringView>

#include <string>

// Rows of comma-separated values appended to a buffer: UTF-8, rows ended by
// CR LF. A field is enclosed in double quotes (a quote inside written twice)
// when it holds a comma, a semicolon, a double quote, a tab or a line break,
// or begins or ends with a blank; every other field is written as it is.
// A row reaches the buffer whole, at endRow().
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

    // The digits fixed() writes, at `at` (room for 24 + decimals characters);
    // returns the end.
    static char* formatFixed(char* at, qint64 scaled, int decimals);

private:
    void separate()
    {
        if (started_)
            row_.push_back(',');
        started_ = true;
    }

    QByteArray& out_;
    std::string row_;
    bool started_ = false;
};
