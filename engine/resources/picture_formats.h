#pragma once
// The two picture formats' decoders, behind decodeImage (image_decoder.h), which picks one by
// the bytes' signature. Each fills `image` or says why not in `error` (see the reasons in
// image_decoder.h), and refuses pictures over kMaxImageSide a side before allocating for them;
// running out of memory is thrown as std::bad_alloc.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/resources/image_decoder.h"

namespace engine {

// The PNG signature's eight bytes start the data.
bool hasPngSignature(const std::uint8_t* data, std::size_t size);
// The data starts like a PNG but ends inside the signature.
bool hasPngSignaturePrefix(const std::uint8_t* data, std::size_t size);
// The data starts with a JPEG start-of-image marker.
bool hasJpegSignature(const std::uint8_t* data, std::size_t size);

// "corrupt: " and the decoder's own description of the fault.
std::string corruptPicture(const char* description);

bool decodePng(const std::uint8_t* data, std::size_t size, DecodedImage& image, std::string& error);
// A colour or grey JPEG comes out as RGB when `opaque` asks for it; CMYK and YCCK ones as RGBA.
bool decodeJpeg(const std::uint8_t* data, std::size_t size, DecodedImage& image, std::string& error,
                OpaquePictures opaque);

}  // namespace engine
