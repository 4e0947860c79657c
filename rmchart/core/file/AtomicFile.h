#pragma once
// The one way the engine and its tools put a file on disk (chart files,
// JPEG, PNG, SVG, PDF): bytes in, the whole file or nothing out.
//
// The bytes go to a temporary file in the target's folder that nobody can
// see while it is written (an unnamed O_TMPFILE where the file system has
// one, else a hidden ".NAME.XXXXXX" that is removed on any failure), with
// unbuffered, checked writes and an fsync, so a full disk or a size limit
// fails the call. Only then does it take the target's name in one rename.
// An existing target that is not a regular file (a folder, a device, a FIFO,
// a socket) is refused and left as it is. A symbolic link is followed: the
// file it points to is replaced and the link stays. The new file keeps the
// old one's permission bits (and, where the process may set them, its owner
// and group); other hard links to the old file keep the old bytes.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace rmc {

// RMC_OK; RMC_E_IO when the name is empty, ends in '/', names something
// that is not a regular file, or the folder cannot take the whole file (the
// reason is left in ErrorDetail.h). `systemName` is the name as the
// operating system's bytes.
int32_t WriteFileBytes(const QByteArray& systemName, const QByteArray& bytes);

// The same for a name as the model keeps it (UTF-8).
int32_t WriteFileAtomically(const std::string& utf8Name, const QByteArray& bytes);

// The same for a name as Qt holds it (the render tool's own files).
int32_t WriteFileAtomically(const QString& name, const QByteArray& bytes);

}  // namespace rmc
