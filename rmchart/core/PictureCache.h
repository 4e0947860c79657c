#pragma once
// Background pictures, loaded once per name. The name is used as given, so a
// relative name is found from the current folder. A picture that cannot be
// read is remembered as a null image (the chart then uses its background
// colour).

#include <QImage>
#include <map>
#include <string>

namespace rmc {

class PictureCache {
 public:
  // `name` is UTF-8; an empty name gives a null image at once.
  QImage Get(const std::string& name);

 private:
  std::map<std::string, QImage> pictures_;
};

}  // namespace rmc
