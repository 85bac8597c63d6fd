// Per-thread objects that are destroyed when their thread ends.
//
// The object lives behind a thread-specific key whose destructor deletes it, as the
// COM clean-up keeps its flag. A thread_local object with a destructor would be
// simpler, but on the Windows target the runtime runs the destructors of thread_local
// objects on storage that it has already released, for every thread after the first.
#pragma once

#include <pthread.h>

#include <cstdlib>

namespace orbel::internals::locale {

// One T per thread, created on the thread's first Get() and deleted when the thread
// ends. The object of the process's main thread is not deleted at exit (the system
// runs no key destructors for it); it is reclaimed with the process.
//
// The key owns the object; a trivially destructible thread_local pointer beside it
// only finds it quickly (Get runs on every culture-aware comparison), and is cleared
// before the object is deleted.
template <class T>
class PerThread {
 public:
  PerThread() = delete;

  // The calling thread's object, created on first use.
  static T& Get() {
    T* object = current_;
    if (object == nullptr) [[unlikely]] object = Attach();
    return *object;
  }

  // The calling thread's object, or null when the thread has not made one.
  static T* Find() { return static_cast<T*>(pthread_getspecific(Key())); }

  // The same without asking the system: null also before this thread's first Get().
  static T* Peek() noexcept { return current_; }

 private:
  static pthread_key_t Key() {
    static const pthread_key_t key = [] {
      pthread_key_t created;
      if (pthread_key_create(&created, &Destroy) != 0) std::abort();  // no keys left
      return created;
    }();
    return key;
  }

  // The key's object, created when the thread has none (also when Get runs again
  // while the thread ends, after its object was deleted).
  [[gnu::noinline]] static T* Attach() {
    T* object = static_cast<T*>(pthread_getspecific(Key()));
    if (object == nullptr) {
      object = new T();
      if (pthread_setspecific(Key(), object) != 0) {
        delete object;
        std::abort();  // the system could not store the pointer
      }
    }
    current_ = object;
    return object;
  }

  // The system has already cleared the thread's value when this runs.
  static void Destroy(void* object) {
    if (current_ == object) current_ = nullptr;
    delete static_cast<T*>(object);
  }

  static inline constinit thread_local T* current_ = nullptr;
};

}  // namespace orbel::internals::locale
