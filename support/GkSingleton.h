#pragma once
// Holder of a process-wide manager: created on first use, destroyed only
// when the application says so at exit (which empties the holder, so a
// later GetInstance starts afresh). User-interface thread only.

template <typename T>
class GkSingleton {
 public:
  static T& GetInstance() {
    if (instance_ == nullptr) instance_ = new T();
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }
  static void DestroyInstance() {
    delete instance_;
    instance_ = nullptr;
  }

 protected:
  GkSingleton() = default;
  ~GkSingleton() = default;

 private:
  static inline T* instance_ = nullptr;
};
