#pragma once

#include <string>
#include <string_view>

// How often a part of what the page shows has changed: each snapshot compares what the part
// holds now with what it held when handed out last, so that the page, which keeps the generation
// it drew, redraws and re-reads a part only when it moved on.
class Generation {
  public:
    // The generation of `now`: the last one, or the next when it differs.
    int of(std::string_view now) {
        if (count_ == 0 || now != last_) {
            last_.assign(now);
            ++count_;
        }
        return count_;
    }
    // A part that counts every time it is told, as the same words said twice are spoken twice.
    int next() { return ++count_; }
    int count() const { return count_; }

  private:
    std::string last_;
    int count_ = 0;
};
