/*
 * Checks that the container destroys its elements last-created first, using elements that log a
 * plus sign when built and a minus sign when freed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchemeElements.h"

namespace {

class Noted : public TElement {
 public:
  Noted(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {
    log_->push_back("+" + name_);
  }
  ~Noted() override { log_->push_back("-" + name_); }

 private:
  std::string name_;
  // Not owned; the destructor still writes here, so the log must outlive the elements.
  std::vector<std::string>* log_;
};

TEST(SchemeElements, FreesInReverseCreationOrder) {
  std::vector<std::string> log;
  {
    SchemeElements elements;
    Noted* a = elements.Add<Noted>("a", &log);
    elements.Add<Noted>("b", &log);
    elements.Add<Noted>("c", &log);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(elements.Count(), 3u);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"+a", "+b", "+c", "-c", "-b", "-a"}));
}

}  // namespace
