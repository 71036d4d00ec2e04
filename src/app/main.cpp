#include "engine/Log.h"

#include <cstdio>

int main() {
  qv::Log::setEcho(true);
  qv::Log::info("App", "engine started with an empty scene list");
  return 0;
}
