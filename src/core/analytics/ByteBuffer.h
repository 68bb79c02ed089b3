#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

// Bytes being made (a table's row, or rows): written through a pointer into
// room asked for beforehand.
class ByteBuffer
{
public:
    explicit ByteBuffer(std::size_t capacity = 256) { grow(capacity); }

    // At least n bytes of room at the end; write them and call done().
    char* room(std::size_t n)
    {
        if (std::size_t(limit_ - end_) < n)
            grow(n);
        return end_;
    }
    void done(char* end) { end_ = end; }

    void put(char c)
    {
        *room(1) = c;
        ++end_;
    }
    void put(const char* bytes, std::size_t n)
    {
        if (n == 0)
            return;
        std::memcpy(room(n), bytes, n);
        end_ += n;
    }

    const char* data() const { return data_.get(); }
    std::size_t size() const { return std::size_t(end_ - data_.get()); }
    bool empty() const { return end_ == data_.get(); }
    // Empty again, the room kept.
    void clear() { end_ = data_.get(); }
    // The bytes appended to out; the buffer empty again.
    void moveTo(QByteArray& out)
    {
        out.append(data_.get(), qsizetype(size()));
        clear();
    }

private:
    void grow(std::size_t n)
    {
        const std::size_t used = data_ ? size() : 0;
        const std::size_t capacity =
            std::max<std::size_t>(2 * std::size_t(limit_ - data_.get()), used + n);
        auto bigger = std::make_unique<char[]>(capacity);
        if (used > 0)
            std::memcpy(bigger.get(), data_.get(), used);
        data_ = std::move(bigger);
        end_ = data_.get() + used;
        limit_ = data_.get() + capacity;
    }

    std::unique_ptr<char[]> data_;
    char* end_ = nullptr;
    char* limit_ = nullptr;
};
