#include "gif_writer.h"

#include <unordered_map>

namespace {

void writeWord(std::ostream &out, int value)
{
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>((value >> 8) & 0xff));
}

// Packs variable-width codes, least significant bit first, into the GIF's
// sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(std::ostream &out) : out(out) { }

    void write(int code, int width)
    {
        bits |= static_cast<std::uint32_t>(code) << bitCount;
        bitCount += width;
        while (bitCount >= 8) {
            pushByte(static_cast<std::uint8_t>(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    }

    void finish()
    {
        if (bitCount > 0)
            pushByte(static_cast<std::uint8_t>(bits & 0xff));
        flushBlock();
        out.put(0); // no more sub-blocks
    }

private:
    void pushByte(std::uint8_t byte)
    {
        block.push_back(byte);
        if (block.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (block.empty())
            return;
        out.put(static_cast<char>(block.size()));
        out.write(reinterpret_cast<const char *>(block.data()),
                  static_cast<std::streamsize>(block.size()));
        block.clear();
    }

    std::ostream &out;
    std::vector<std::uint8_t> block;
    std::uint32_t bits = 0;
    int bitCount = 0;
};

// LZW as GIF uses it, for 8-bit pixels: codes start 9 bits wide and grow as
// the table fills; a full table of 4096 codes is cleared and started again.
void writeImageData(std::ostream &out, const std::vector<std::uint8_t> &pixels)
{
    constexpr int minimumCodeSize = 8;
    constexpr int clearCode = 1 << minimumCodeSize;
    constexpr int endCode = clearCode + 1;
    constexpr int largestTable = 4096;

    out.put(minimumCodeSize);
    CodeWriter codes(out);
    std::unordered_map<std::uint32_t, int> table;
    int nextCode = endCode + 1;
    int codeSize = minimumCodeSize + 1;

    codes.write(clearCode, codeSize);
    int prefix = pixels.empty() ? 0 : pixels.front();
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | pixels[i];
        if (const auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        codes.write(prefix, codeSize);
        table.emplace(key, nextCode++);
        // The reader adds each entry one code later than the writer, so it
        // widens its codes when the writer's table is one past the limit.
        if (nextCode == largestTable) {
            codes.write(clearCode, codeSize);
            table.clear();
            nextCode = endCode + 1;
            codeSize = minimumCodeSize + 1;
        } else if (nextCode == (1 << codeSize) + 1) {
            ++codeSize;
        }
        prefix = pixels[i];
    }
    if (!pixels.empty())
        codes.write(prefix, codeSize);
    codes.write(endCode, codeSize);
    codes.finish();
}

} // namespace

void WriteGif(std::ostream &out, int width, int height, const std::vector<std::uint8_t> &pixels,
              const std::array<Rgb, 256> &palette)
{
    out.write("GIF87a", 6);
    writeWord(out, width);
    writeWord(out, height);
    // A global table of 2^(7 + 1) colours, 8 bits a primary.
    out.put(static_cast<char>(0xf7));
    out.put(0); // background colour index
    out.put(0); // no aspect ratio
    for (const Rgb &colour : palette) {
        out.put(static_cast<char>(colour.red));
        out.put(static_cast<char>(colour.green));
        out.put(static_cast<char>(colour.blue));
    }

    out.put(0x2c); // image descriptor
    writeWord(out, 0);
    writeWord(out, 0);
    writeWord(out, width);
    writeWord(out, height);
    out.put(0); // no local table, not interlaced
    writeImageData(out, pixels);
    out.put(0x3b); // trailer
}
