/* Preloaded into a program by bench/startup.sh: at the first SDL_RenderPresent
   it writes the wall clock (ns) to the file named by FIRST_PRESENT_FILE and
   ends the process, so only the way to the first picture is timed. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  void (*real)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (real) real(renderer);
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  const char* path = getenv("FIRST_PRESENT_FILE");
  FILE* f = path ? fopen(path, "w") : NULL;
  if (f) {
    fprintf(f, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
    fclose(f);
  }
  _exit(0);
}
