#pragma once
// A guard in front of the image decoder: a JPEG Huffman table that declares more than 256
// codes makes the decoder write past its table, so such data is refused before decoding.
#include <cstddef>
#include <cstdint>

namespace SkinKit {

// False when any Huffman table segment of the data declares more than 256 codes. Every
// marker position is checked, wherever it stands, so no reading of the stream can miss one.
bool jpegHuffmanTablesFit(const uint8_t* bytes, size_t size);

}  // namespace SkinKit
