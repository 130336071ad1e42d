// A window that is not made until a command first needs it.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

namespace tarvo {

// Copies share the one window, so several commands can capture it. A window that has destroyed itself is made again.
template <class Form>
class LazyWindow {
 public:
  // `make` must give the window an owner.
  explicit LazyWindow(std::function<Form*()> make) : make_(std::move(make)) {}

  Form* operator->() const {
    if (!*window_) *window_ = make_();
    return *window_;
  }

 private:
  std::function<Form*()> make_;
  std::shared_ptr<QPointer<Form>> window_ = std::make_shared<QPointer<Form>>();
};

// The arguments are those of the window's constructor, and are kept by reference.
template <class Form>
LazyWindow<Form> Lazy(auto&... arguments) {
  return LazyWindow<Form>([&arguments...] { return new Form(arguments...); });
}

}  // namespace tarvo
