/*
 * Implements the reader's out-of-line primitives: the failure switch, doubles, escaped string
 * lengths, 8-bit and UTF-16 strings, counts, times and dates. Every read goes through the header's
 * take(), so one short read sets failed_ and parks the position at the end, and each later read
 * then yields zero or empty. UTF-16 strings of up to 128 units are served from a 256-slot cache of
 * recently decoded texts.
 */
#include "BinaryReader.h"

#include "core/base/Cp1252.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr quint32 kLongTimeMarker = 0x8000000A;

} // namespace

// Moving to the end makes remaining() zero, and failed_ makes take() refuse even zero-byte
// requests until recover().
const char* BinaryReader::fail()
{
    failed_ = true;
    pos_ = bytes_.size();
    return nullptr;
}

double BinaryReader::readDouble()
{
    // The eight little-endian bytes are taken as the double's bit pattern; a failed read gives
    // all-zero bits, that is 0.0.
    return std::bit_cast<double>(read<quint64>());
}

qint64 BinaryReader::readStringLength(bool& wide)
{
    // Example: FF FE FF 05 gives a UTF-16 string of 5 units, 10 bytes; FF FF FF followed by four
    // bytes gives an 8-bit length from those four bytes.
    qint64 length = readUInt8();
    wide = false;
    if (length == 0xFF) {
        length = readUInt16();
        if (length == 0xFFFE) {
            wide = true;
            length = readUInt8();
            if (length == 0xFF) {
                length = readUInt16();
                // 0xFFFE here is taken as a length: only 0xFFFF escapes to 32 bits.
                if (length == 0xFFFF)
                    length = readUInt32();
            }
        } else if (length == 0xFFFF) {
            length = readUInt32();
        }
    }
    return length;
}

QString BinaryReader::readString()
{
    bool wide = false;
    const qint64 length = readStringLength(wide);
    // UTF-16 lengths count two-byte units. After a failed length read take() fails too, so nothing
    // is decoded.
    const char* p = take(wide ? length * 2 : length);
    if (!p || length == 0)
        return {};
    if (!wide)
        return Cp1252::decode(QByteArrayView(p, qsizetype(length)));
    return sharedText(p, qsizetype(length));
}

void BinaryReader::skipString()
{
    bool wide = false;
    const qint64 length = readStringLength(wide);
    take(wide ? length * 2 : length);
}

QString BinaryReader::sharedText(const char* units, qsizetype length)
{
    constexpr qsizetype kLongestShared = 128;
    const auto decode = [&] {
        QString text(length, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(units, length, text.data());
        return text;
    };
    // The cache compares file bytes with QString's native units by memcmp, so it is used only
    // where those match, on little-endian hosts.
    if (length > kLongestShared || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return decode();
    // A cheap hash of the length and the first units picks the slot.
    std::uint32_t hash = 2166136261u ^ std::uint32_t(length);
    // Only the first 24 bytes (12 units) are hashed. A collision costs only a fresh decode,
    // because the slot is compared in full below.
    for (qsizetype i = 0; i < std::min<qsizetype>(length * 2, 24); ++i)
        hash = (hash ^ std::uint8_t(units[i])) * 16777619u;
    QString& slot = recentTexts_[hash % recentTexts_.size()];
    if (slot.size() == length && std::memcmp(slot.constData(), units, std::size_t(length * 2)) == 0)
        return slot;
    slot = decode();
    return slot;
}

quint32 BinaryReader::readCount()
{
    const quint16 shortCount = readUInt16();
    // Example: 0A 00 is 10; FF FF 00 00 01 00 is 65536.
    return shortCount == 0xFFFF ? readUInt32() : shortCount;
}

qint64 BinaryReader::readTime()
{
    const quint32 first = readUInt32();
    if (first == kLongTimeMarker)
        return readInt64();
    return qint32(first);
}

OleDate BinaryReader::readDate()
{
    OleDate date;
    // Status comes before Value in the file.
    date.Status = readInt32();
    date.Value = readDouble();
    return date;
}
