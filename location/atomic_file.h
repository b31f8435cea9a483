// Whole-file reads and atomic replacement of a file.
#pragma once

#include <optional>
#include <string>

namespace kal {

// Why a file could not be written.
struct FileWriteError {
  std::string path;
  std::string reason;  // the system's error text
};

// The bytes of a regular file; nothing when it cannot be read (errno then
// tells why).  Anything but a regular file (a FIFO, a device, a folder) is
// refused at once, without waiting for it to deliver data: errno is then
// EISDIR for a folder and EINVAL for the others.
std::optional<std::string> ReadWholeFile(const std::string &path);

// Why ReadWholeFile failed, for the user: the system's text for `error`,
// or "not a regular file" for the refusal above.
std::string ReadFailureReason(int error);

// Replaces `path` with `content`: the bytes go to a temporary file in the
// same folder, ".NAME.XXXXXX", which is flushed to the disk and then renamed
// over the old file, so that the old file stays whole whenever anything
// fails.  The reason, as a text, when it fails.
//
// Before writing, temporaries that an earlier run left in that folder when
// it was killed mid-write are removed (RemoveStaleTemporaries).
std::optional<std::string> ReplaceFileAtomically(const std::string &path, const std::string &content);

// Removes from `folder` the temporaries of ReplaceFileAtomically that no
// running writer can still own: files named ".NAME.XXXXXX" (six letters or
// digits) that belong to this user and were last changed before this
// process started, where NAME is `ownName` or a name of the program's own
// form (upper-case 8.3, as "KALENDR4.INI" or "CAL_2027.TXT").  Anything
// else is left alone.
void RemoveStaleTemporaries(const std::string &folder, const std::string &ownName);

}  // namespace kal
