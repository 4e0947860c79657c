#pragma once
// Background pictures, read once per file and shared by the charts that show
// them. A picture is known by the file's identity (its device and inode), so
// every spelling of one file ("big.jpg", "./big.jpg", a link to it) shares
// one decoded copy, and a file changed on disk (a new size or time) is read
// afresh. The cache holds at most limits::kPictureCacheBytes of pictures,
// forgetting the least recently used first, and drops a picture as soon as
// no chart shows it. A picture that cannot be read is a null image (the
// chart then uses its background colour). Safe to use from several threads.

#include <QImage>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace rmc {

class PictureCache {
 public:
  // The picture that chart `user` shows from the file `name` (UTF-8, as the model keeps it;
  // an empty name gives a null image at once). The chart's earlier picture,
  // if it was another, is no longer its.
  QImage Get(const std::string& name, int32_t user);
  // Chart `user` shows no picture any more (another style, or it is gone).
  void Release(int32_t user);

  // What is kept, for tests: pictures and their bytes.
  std::size_t KeptCount();
  std::size_t KeptBytes();

 private:
  struct Entry {
    QImage image;
    int64_t fileSize = 0;
    int64_t fileTime = 0;  // modification time, ns
    uint64_t lastUse = 0;
    std::size_t bytes = 0;
  };
  void UseLocked(int32_t user, const std::string& identity);
  void ReleaseLocked(int32_t user);
  void DropIfUnusedLocked(const std::string& identity);
  void EraseLocked(std::map<std::string, Entry>::iterator it);
  void TrimLocked();

  std::mutex mutex_;
  std::map<std::string, Entry> pictures_;   // by file identity
  std::map<int32_t, std::string> users_;    // chart -> identity it shows
  std::size_t bytes_ = 0;
  uint64_t clock_ = 0;
};

}  // namespace rmc
