#pragma once
// Writing a file so that the old one survives any failure: the bytes go to a
// temporary file in the target's folder, which is renamed over the target
// only when everything was written.

#include <QByteArray>
#include <cstdint>
#include <string>

namespace rmc {

// RMC_OK, or RMC_E_IO when the name (UTF-8) is empty, names a folder, or
// the folder cannot take the file; the reason is left in ErrorDetail.h.
// Nothing is left behind on failure.
int32_t WriteFileAtomically(const std::string& utf8Name, const QByteArray& bytes);

}  // namespace rmc
