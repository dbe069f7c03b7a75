// Runtime pieces SDL's audio calls from its own scripts on the page: without
// emscripten's SDL port nothing else asks for them.
mergeInto(LibraryManager.library, {
  velmora_page_support__deps: ['$autoResumeAudioContext', '$dynCall'],
  velmora_page_support: function() {},
});
