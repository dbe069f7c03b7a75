// The browser page: URL parameters for the command line, the browser's online
// state, saves kept in the page's IndexedDB, and frames called by the page's
// own loop (the browser paces them to the display, so nothing here sleeps).
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "platform/App.h"
#include "platform/Host.h"

// Pulls in the runtime pieces SDL's audio calls on the page (library.js).
extern "C" void velmora_page_support();

namespace plat {

// Everything the page keeps while the game runs; it lives as long as the page.
struct Page {
  std::unique_ptr<App> app;
  std::string text;  // the last dump handed to the page
  bool ended = false;
};

namespace {

// The page's URL parameters as options, one a line: "?seed=7&autoplay" is
// "--seed=7\n--autoplay".
EM_JS(char*, pageArguments, (), {
  var out = [];
  new URLSearchParams(location.search).forEach(function(value, name) {
    if (name === "" || (name + value).indexOf("\n") >= 0) return;
    out.push(value === "" ? "--" + name : "--" + name + "=" + value);
  });
  var text = out.join("\n");
  var size = lengthBytesUTF8(text) + 1;
  var buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});

EM_JS(int, browserOnline, (), { return navigator.onLine ? 1 : 0; });

// Whether the page's own origin is a velmora-services (`velmora-services --web`
// serves the page). The page asks beside its downloads and leaves the answer
// here; a page that did not ask gets one small question before the game starts.
EM_JS(int, originHasServices, (), {
  if (typeof Module.velmoraServicesHere === "boolean") return Module.velmoraServicesHere ? 1 : 0;
  try {
    var x = new XMLHttpRequest();
    x.open("GET", "/v1/health", false);
    x.send();
    return x.status === 200 && JSON.parse(x.responseText).ok === true ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
EM_JS(char*, pageOrigin, (), {
  var text = location.origin;
  var size = lengthBytesUTF8(text) + 1;
  var buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});

// A hidden text field brings up a phone's keyboard; what is typed in it goes
// to the game (velmora_typed), and the keys it does not take (Enter,
// Backspace, Escape) reach the game as keys, as they do without it. Its
// typed characters do not also reach SDL, so nothing arrives twice.
EM_JS(void, showTextField, (int shown), {
  var field = Module.velmoraTextField;
  if (!field) {
    field = document.createElement("input");
    field.type = "text";
    field.autocomplete = "off";
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("aria-label", "name");
    field.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;";
    field.addEventListener("keypress", function(e) { e.stopPropagation(); });
    field.addEventListener("input", function() {
      var text = field.value;
      field.value = "";
      if (!text || !Module.velmoraPage) return;
      var size = lengthBytesUTF8(text) + 1, p = _malloc(size);
      stringToUTF8(text, p, size);
      Module._velmora_typed(Module.velmoraPage, p);
      _free(p);
    });
    document.body.appendChild(field);
    Module.velmoraTextField = field;
  }
  if (shown) {
    field.value = "";
    field.focus();
  } else {
    field.blur();
    if (Module.canvas) Module.canvas.focus();
  }
});

// Copies the save folder to IndexedDB after this frame (pre.js groups the requests).
EM_JS(void, keepSaves, (), { Module.velmoraSaves.request(); });

// The page learns of each shown frame and how far the preparation is. A
// game that another tab took over before it started stops at once.
EM_JS(void, announcePage, (void* page), {
  Module.velmoraPage = page;
  if (Module.velmoraTabs && Module.velmoraTabs.movedAway) Module._velmora_stop(page);
});
EM_JS(void, announceFrame, (int frame, double prepared), {
  if (Module.onVelmoraFrame) Module.onVelmoraFrame(frame, prepared);
});
EM_JS(void, announceEnd, (int code), {
  if (Module.onVelmoraEnd) Module.onVelmoraEnd(code);
});

class BrowserNetwork final : public Network {
 public:
  explicit BrowserNetwork(bool forcedOffline) : forcedOffline_(forcedOffline) {}
  bool connected() const override { return !forcedOffline_ && browserOnline() != 0; }

 private:
  bool forcedOffline_;
};

// Files are written whole beside the old one and renamed over it, as on the
// desktop, in memory; IndexedDB then takes every changed file in one
// transaction, so it holds either the old file or the new one, never a part.
class BrowserStorage final : public FileStorage {
 public:
  using FileStorage::FileStorage;
  bool write(const std::string& name, const std::string& contents) override {
    if (!FileStorage::write(name, contents)) return false;
    keepSaves();
    return true;
  }
  // A batch's files reach the disk at its end.
  bool commitBatch(bool quiet) override {
    const bool ok = FileStorage::commitBatch(quiet);
    keepSaves();
    return ok;
  }
};

// Headless frames follow each other as fast as they can: a few milliseconds'
// worth each time the page hands over, so the page's own turns cost little.
constexpr double kHeadlessTurnMs = 8;

void pageFrame(void* data) {
  auto* page = static_cast<Page*>(data);
  if (page->ended) return;
  bool more = page->app->frame();
  if (more && page->app->options().headless) {
    const double until = emscripten_get_now() + kHeadlessTurnMs;
    while (more && emscripten_get_now() < until) more = page->app->frame();
  }
  if (more) {
    announceFrame(static_cast<int>(page->app->game().frame()), page->app->preparedShare());
    return;
  }
  page->ended = true;
  emscripten_cancel_main_loop();
  announceEnd(page->app->finish());
}

// A hidden page is the phone's background: the same events the system sends there.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  SDL_Event ev{};
  ev.type = e->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&ev);
  return EM_FALSE;
}

}  // namespace

namespace host {

std::vector<std::string> arguments(int, char**) {
  std::vector<std::string> out;
  char* text = pageArguments();
  std::string all = text ? text : "";
  std::free(text);
  size_t start = 0;
  while (start < all.size()) {
    size_t nl = all.find('\n', start);
    if (nl == std::string::npos) nl = all.size();
    out.push_back(all.substr(start, nl - start));
    start = nl + 1;
  }
  const bool named = std::any_of(out.begin(), out.end(), [](const std::string& a) { return a.rfind("--services", 0) == 0; });
  if (!named && originHasServices()) {
    char* origin = pageOrigin();
    out.push_back(std::string("--services=") + (origin ? origin : ""));
    std::free(origin);
  }
  return out;
}

std::unique_ptr<Network> network(bool forcedOffline) { return std::make_unique<BrowserNetwork>(forcedOffline); }

std::unique_ptr<FileStorage> storage(const std::string& folder) { return std::make_unique<BrowserStorage>(folder); }

void startWorkers(Preparation&, size_t) {}

void wait(double) {}

std::uint32_t windowFlags() { return SDL_WINDOW_OPENGL; }

void keyboard(bool shown) { showTextField(shown ? 1 : 0); }

int play(std::unique_ptr<App> app) {
  velmora_page_support();
  auto* page = new Page{std::move(app), {}, false};
  emscripten_set_visibilitychange_callback(page, EM_FALSE, visibilityChanged);
  announcePage(page);
  emscripten_set_main_loop_arg(pageFrame, page, 0, EM_FALSE);
  // Without a window nothing is shown: frames follow each other as fast as they can, as on the desktop.
  if (page->app->options().headless) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
  return 0;
}

}  // namespace host
}  // namespace plat

// window.velmora.state() and .entities(): the texts of --dump-state - and --dump-entities -;
// what the page asks of the game.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* velmora_state(void* data) {
  auto* page = static_cast<plat::Page*>(data);
  page->text = page->app->stateText();
  return page->text.c_str();
}
// Bytes of the heap in use now (what the page's measures report beside the heap's size).
EMSCRIPTEN_KEEPALIVE double velmora_heap_used() {
  const struct mallinfo m = mallinfo();
  return static_cast<double>(m.uordblks) + static_cast<double>(m.hblkhd);
}
// 1 while a run is on: the page keeps the screen awake.
EMSCRIPTEN_KEEPALIVE int velmora_in_run(void* data) {
  return static_cast<plat::Page*>(data)->app->inRun() ? 1 : 0;
}
// The browser's Back: 0 on the main menu, where the page lets the browser leave.
EMSCRIPTEN_KEEPALIVE int velmora_back(void* data) {
  return static_cast<plat::Page*>(data)->app->systemBack() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void velmora_typed(void* data, const char* text) {
  static_cast<plat::Page*>(data)->app->services().typed(text ? text : "");
}
// Another tab plays with the saves now: this one's game stops where it is,
// its saves already handed to IndexedDB.
EMSCRIPTEN_KEEPALIVE void velmora_stop(void* data) {
  auto* page = static_cast<plat::Page*>(data);
  if (page->ended) return;
  page->ended = true;
  emscripten_cancel_main_loop();
}
EMSCRIPTEN_KEEPALIVE const char* velmora_entities(void* data) {
  auto* page = static_cast<plat::Page*>(data);
  page->text = page->app->entitiesText();
  return page->text.c_str();
}
}
