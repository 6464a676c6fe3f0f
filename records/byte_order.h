// byte_order.h: little-endian reading and writing of the records' fixed-width fields.
#pragma once

#include <cstdint>

// Stores and loads integers byte by byte, lowest byte first, so neither the machine's byte order
// nor the alignment of `at` matters. The signed forms pass through the unsigned ones. No length is
// checked: the caller provides the two or four bytes.
inline void PutUint32(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
    at[2] = static_cast<uint8_t>(value >> 16);
    at[3] = static_cast<uint8_t>(value >> 24);
}
inline void PutInt32(uint8_t* at, int32_t value) { PutUint32(at, static_cast<uint32_t>(value)); }
inline void PutUint16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
inline void PutInt16(uint8_t* at, int16_t value) { PutUint16(at, static_cast<uint16_t>(value)); }

inline uint32_t GetUint32(const uint8_t* at)
{
    // Each byte is widened to unsigned first; as an int, 0x80 shifted by 24 would run into the
    // sign bit.
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}
inline int32_t GetInt32(const uint8_t* at) { return static_cast<int32_t>(GetUint32(at)); }
inline uint16_t GetUint16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
inline int16_t GetInt16(const uint8_t* at) { return static_cast<int16_t>(GetUint16(at)); }
