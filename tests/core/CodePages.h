// Lead-byte tests of the texts the core tests read, as the program answers them: Shift-JIS (932)
// as the system's IsDBCSLeadByteEx does, a single-byte Western page (1252), and the program's
// own UTF-8 text, in which no byte leads another that could be a separator. Literals are UTF-8;
// Shift-JIS bytes are written as escapes.
#pragma once

namespace rolva::test {

inline bool IsLeadByte932(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

inline bool IsLeadByte1252(unsigned char) { return false; }

inline bool IsLeadByteUtf8(unsigned char) { return false; }

}  // namespace rolva::test
