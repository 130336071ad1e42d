// A module with one thread-local int and nothing else, loaded by leak_check_test.cpp: a thread's block for it is one
// allocation of that int's size, made as the thread first reaches it.

extern "C" int* ThreadsValue() {
  static thread_local int value = 0;
  return &value;
}
