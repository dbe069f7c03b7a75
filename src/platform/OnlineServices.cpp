/*
 * Keeps one player per device on a game server and carries runs, achievements and name changes to
 * it over HTTP. Each post enters a queue that is saved at once and sent from the front, one at a
 * time, and it leaves the queue only when the server has accepted or refused it. pump() drives
 * this: it takes the answers, hands them on through answered() and sends the next item. Opening a
 * screen or choosing a tab fetches what it shows, and the results are stored for the next start.
 * The token ties it together: without one, only a request for a new player leaves the queue.
 */
#include "platform/OnlineServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/Json.h"
#include "platform/LineEscape.h"

namespace plat {

namespace {

// How long a step of a headless game waits for an answer, and how long the
// program, as it closes, gives what is still to send.
constexpr double kWaitSeconds = 25;
constexpr double kFinishSeconds = 3;
// After no answer, the next try waits this long, doubling up to the most.
constexpr double kFirstRetrySeconds = 1;
// With no answer at all the waits run 1, 2, 4, 8, 16, 32 and then 60 seconds each time.
constexpr double kMostRetrySeconds = 60;

// The steady clock does not jump when the device's time is set, so a retry is neither skipped nor
// put off. Its values only mean something as differences.
double clockSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// These words are also what save() writes and load() compares with, so changing one here alone
// makes stored items of that kind unreadable.
const char* kindName(OnlineServices::Item::Kind k) {
  switch (k) {
    case OnlineServices::Item::Kind::Player:
      return "player";
    case OnlineServices::Item::Kind::Run:
      return "run";
    case OnlineServices::Item::Kind::Achievement:
      return "achievement";
    case OnlineServices::Item::Kind::Name:
      return "name";
  }
  return "?";
}

// Turns the name of a run into the name of its board, "Blitz" into "blitz". Only the letters A to
// Z are touched, whatever the locale.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The server's reason, or the status when it gave none.
std::string reasonOf(const HttpResponse& answer) {
  if (auto doc = json::parse(answer.body))
    if (auto e = (*doc)["error"].str()) return *e;
  return "HTTP " + std::to_string(answer.status);
}

// Statuses worth another try: no response at all (0), a timeout, too many requests, or trouble on
// the server's side. Any other status counts as an answer, and trying again would not change it.
bool unansweredStatus(int status) { return status == 0 || status == 408 || status == 429 || status >= 500; }

// Counts characters by skipping UTF-8 continuation bytes, the ones of the form 10xxxxxx, so "né"
// has three bytes but length 2.
size_t utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Removes bytes from the end up to and including the first that is no continuation byte, so "né"
// loses both bytes of its last letter and stays valid UTF-8.
void dropLastChar(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

// Ids come as numbers or as strings.
std::string idText(const json::Value& v) {
  // Both the player's own id and those in the lists pass through here, so they can be compared as
  // text. The cast to a whole number keeps a decimal part out of it.
  if (auto s = v.str()) return *s;
  if (auto n = v.num()) return std::to_string(static_cast<long long>(*n));
  return "";
}

// A field that is missing becomes 0 or empty and the entry stays. An empty player makes the screen
// recognise the own line by rank and name instead.
std::vector<OnlineServices::Entry> entriesOf(const json::Value& list) {
  std::vector<OnlineServices::Entry> out;
  for (const auto& e : list.items) {
    OnlineServices::Entry entry;
    entry.rank = static_cast<long long>(e["rank"].num().value_or(0));
    entry.name = e["name"].str().value_or("");
    entry.score = static_cast<long long>(e["score"].num().value_or(0));
    entry.player = idText(e["player"]);
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

OnlineServices::OnlineServices(Storage& storage, ServiceIds ids, std::string server,
                               std::unique_ptr<HttpClient> http, const core::ProgramTexts& texts,
                               bool waitForAnswers)
    : LocalServices(storage, std::move(ids)),
      store_(storage),
      server_(std::move(server)),
      http_(std::move(http)),
      texts_(texts),
      waitForAnswers_(waitForAnswers) {
  // The order counts: loadFetched() does nothing without the token load() reads, and needPlayer()
  // has to see both that token and the stored queue before it asks for a player.
  load();
  loadFetched();
  // Signed in before the services were ours: a player is made for it.
  needPlayer();
}

OnlineServices::~OnlineServices() = default;

// Retries go by this clock, which can be replaced. finish() measures its deadline with
// clockSeconds() instead, because it waits for the network in real time.
double OnlineServices::now() const { return clock_ ? clock_() : clockSeconds(); }

// --- The store -------------------------------------------------------------------

// "server URL", "player ID", "token TOKEN", "name NAME", then the queue:
// "item player", "item run BOARD SCORE REPLAY", "item achievement ID",
// "item name NAME". A store of another server is left for a fresh one.
void OnlineServices::load() {
  auto stored = store_.read(kStoreName);
  if (!stored) return;
  std::istringstream in(*stored);
  std::string line;
  // Everything is read into locals first and taken over only once the server line, wherever it
  // stands, has been found to match.
  std::string server, id, token, name;
  std::deque<Item> queue;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto sp = line.find(' ');
    if (sp == std::string::npos) continue;
    const std::string tag = line.substr(0, sp), rest = line.substr(sp + 1);
    if (tag == "server")
      server = unescapeLine(rest);
    else if (tag == "player")
      id = unescapeLine(rest);
    else if (tag == "token")
      token = unescapeLine(rest);
    else if (tag == "name")
      name = unescapeLine(rest);
    else if (tag == "item") {
      std::istringstream words(rest);
      std::string kind;
      words >> kind;
      Item item;
      if (kind == "player") {
        item.kind = Item::Kind::Player;
      } else if (kind == "run") {
        item.kind = Item::Kind::Run;
        std::string replay;
        // A run without a board, a score or a replay is skipped, and the lines after it are still
        // read.
        if (!(words >> item.board >> item.score)) continue;
        // Takes the one blank after the score, so that the rest of the line is exactly the escaped
        // replay, blanks included.
        words.get();
        std::getline(words, replay);
        item.text = unescapeLine(replay);
        if (item.text.empty()) continue;
      } else if (kind == "achievement") {
        item.kind = Item::Kind::Achievement;
        // For an achievement, `board` holds its key, here and in request().
        if (!(words >> item.board)) continue;
      } else if (kind == "name") {
        item.kind = Item::Kind::Name;
        words.get();
        std::string n;
        std::getline(words, n);
        item.text = unescapeLine(n);
      } else {
        continue;
      }
      queue.push_back(std::move(item));
    }
  }
  // A store that names no server is passed over too, but without a message. The old contents stay
  // in storage until the next save() replaces them.
  if (server != server_) {
    if (!server.empty())
      std::cerr << "velmora: services: the stored player is of " << server << "; " << server_
                << " gets a player of its own\n";
    return;
  }
  playerId_ = id;
  token_ = token;
  name_ = name;
  queue_ = std::move(queue);
}

// Replaced atomically through the storage, as the saves are.
void OnlineServices::save() {
  // The whole store is written anew each time. The player's lines are left out while there is no
  // token, but the queue is kept, so posts made before the player exists survive a restart.
  std::string out = "server " + escapeLine(server_) + "\n";
  if (!token_.empty()) {
    out += "player " + escapeLine(playerId_) + "\n";
    out += "token " + escapeLine(token_) + "\n";
    out += "name " + escapeLine(name_) + "\n";
  }
  for (const auto& item : queue_) {
    // The fields and their order have to match what load() reads. Free text is escaped and comes
    // last, because it may contain blanks.
    out += std::string("item ") + kindName(item.kind);
    switch (item.kind) {
      case Item::Kind::Player:
        break;
      case Item::Kind::Run:
        out += " " + item.board + " " + std::to_string(item.score) + " " + escapeLine(item.text);
        break;
      case Item::Kind::Achievement:
        out += " " + item.board;
        break;
      case Item::Kind::Name:
        out += " " + escapeLine(item.text);
        break;
    }
    out += "\n";
  }
  if (!store_.write(kStoreName, out)) std::cerr << "velmora: services: cannot write " << kStoreName << "\n";
}

// "board BOARD/SPAN TOTAL MERANK MESCORE" (rank 0: not on it), its "top" and
// "around" lines "RANK SCORE PLAYER NAME", and "achievement ID 0|1 WHEN".
void OnlineServices::loadFetched() {
  // The stored places and achievements belong to a player, so they mean nothing without one.
  if (token_.empty()) return;
  auto stored = store_.read(kFetchedName);
  if (!stored) return;
  std::istringstream in(*stored);
  std::string line;
  Board* board = nullptr;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag;
    words >> tag;
    if (tag == "board") {
      std::string key;
      long long total = 0, rank = 0, score = 0;
      // After a bad board line the pointer is cleared, so that the "top" and "around" lines below
      // it are not added to the board before.
      if (!(words >> key >> total >> rank >> score) || key.find('/') == std::string::npos) {
        board = nullptr;
        continue;
      }
      board = &boards_[key];
      // Marked as fetched but not as fresh: the rows can be shown at once, while the status line
      // still says they are being loaded or are old.
      board->fetched = true;
      board->total = total;
      if (rank > 0) board->me = Entry{rank, name_, score, playerId_};
    } else if ((tag == "top" || tag == "around") && board) {
      Entry e;
      if (!(words >> e.rank >> e.score >> e.player)) continue;
      words.get();
      std::getline(words, e.name);
      e.name = unescapeLine(e.name);
      // The dash holds the place of a missing player id. With nothing there, the first word of the
      // name would be read as the id.
      if (e.player == "-") e.player.clear();
      (tag == "top" ? board->top : board->around).push_back(std::move(e));
    } else if (tag == "achievement") {
      Achievement a;
      int earned = 0;
      if (!(words >> a.id >> earned)) continue;
      // The stamp may be absent; the read then fails and leaves it empty.
      words >> a.earnedAt;
      a.earned = earned == 1;
      achievements_.push_back(std::move(a));
      achievementsFetched_ = true;
    }
  }
}

void OnlineServices::saveFetched() {
  std::string out;
  auto entries = [&out](const char* tag, const std::vector<Entry>& list) {
    for (const auto& e : list)
      out += std::string(tag) + " " + std::to_string(e.rank) + " " + std::to_string(e.score) + " " +
             (e.player.empty() ? std::string("-") : escapeLine(e.player)) + " " + escapeLine(e.name) + "\n";
  };
  for (const auto& [key, b] : boards_) {
    // A fetch that got no answer also creates an entry in boards_. It has nothing to store and
    // would come back as a fetched, empty board.
    if (!b.fetched) continue;
    out += "board " + key + " " + std::to_string(b.total) + " " + std::to_string(b.me ? b.me->rank : 0) +
           " " + std::to_string(b.me ? b.me->score : 0) + "\n";
    entries("top", b.top);
    entries("around", b.around);
  }
  for (const auto& a : achievements_)
    out += "achievement " + a.id + " " + (a.earned ? "1" : "0") +
           (a.earnedAt.empty() ? "" : " " + a.earnedAt) + "\n";
  store_.write(kFetchedName, out);
}

void OnlineServices::enqueue(Item item) {
  // Saved before anything is sent, so a post outlives the program. Sending is left to pump().
  queue_.push_back(std::move(item));
  save();
}

// --- What the game calls ------------------------------------------------------------

void OnlineServices::tick() {
  // The base class completes the sign-in inside its tick(), so comparing before and after finds
  // the one frame in which it happens.
  const bool before = signedIn();
  LocalServices::tick();
  if (!before && signedIn()) needPlayer();
}

// The player this device has stays; otherwise the server makes one, once.
void OnlineServices::needPlayer() {
  // A request for a player may already wait in the stored queue; a second one would be a needless
  // item.
  const bool queued =
      std::any_of(queue_.begin(), queue_.end(), [](const Item& i) { return i.kind == Item::Kind::Player; });
  if (signedIn() && token_.empty() && !queued) enqueue(Item{Item::Kind::Player, "", 0, ""});
}

void OnlineServices::signOut() {
  LocalServices::signOut();
  if (!queue_.empty())
    std::cerr << "velmora: services: signed out with " << queue_.size()
              << " post(s) not sent; they are dropped\n";
  playerId_.clear();
  token_.clear();
  name_.clear();
  queue_.clear();
  pendingScores_.clear();
  // Left set, a late answer would be matched to the front of the new queue and could remove an
  // item that was never sent.
  sentItem_ = 0;  // its answer is no longer waited for
  boards_.clear();
  achievements_.clear();
  achievementsFetched_ = achievementsFresh_ = false;
  close();
  save();
  store_.write(kFetchedName, "");
}

// "leaderboard.blitz" -> "blitz", "achievement.100" -> "100": the services'
// own names for the ids the game posts to.
std::string OnlineServices::serviceKey(const std::vector<ServiceIds::Entry>& entries, const std::string& id,
                                       const std::string& prefix) const {
  // An entry with no id configured would otherwise match an empty id. An empty result tells the
  // callers that the id is not one of the services'.
  if (id.empty()) return "";
  for (const auto& e : entries)
    if (e.id == id && e.key.rfind(prefix, 0) == 0) return e.key.substr(prefix.size());
  return "";
}

// Held until the run has ended: its replay goes with the score.
void OnlineServices::postScore(const std::string& leaderboardId, double value) {
  // The finite check is needed on its own: NaN is not below 0, and rounding it or an infinity
  // gives no usable number.
  if (!signedIn() || !std::isfinite(value) || value < 0) return;
  const std::string board = serviceKey(ids().leaderboards, leaderboardId, "leaderboard.");
  if (board.empty()) return;
  // One score is held per board, and a later one replaces it. Halves round away from zero: 1234.5
  // becomes 1235.
  pendingScores_[board] = std::llround(value);
}

void OnlineServices::runEnded(const std::string& run, const std::string& script) {
  // A run without a held score sends nothing. The score is removed once queued, so when pump() has
  // already passed it on, the call at the real end of the run does not post it twice.
  auto it = pendingScores_.find(lower(run));
  if (it == pendingScores_.end()) return;
  enqueue(Item{Item::Kind::Run, it->first, it->second, script});
  pendingScores_.erase(it);
}

// The score achievements are the server's to grant, from the verified run.
void OnlineServices::postAchievement(const std::string& id, double percent) {
  // Partial progress is not sent; only a completed achievement goes out.
  if (!signedIn() || percent < 100) return;
  const std::string key = serviceKey(ids().achievements, id, "achievement.");
  if (key.empty() || key == "100" || key == "400") return;
  enqueue(Item{Item::Kind::Achievement, key, 0, ""});
}

void OnlineServices::showLeaderboards() {
  if (signedIn()) open(View::Boards);
}

void OnlineServices::showAchievements() {
  if (signedIn()) open(View::Achievements);
}

// --- The network --------------------------------------------------------------------

HttpRequest OnlineServices::request(const Item& item) const {
  HttpRequest r;
  r.method = "POST";
  r.token = token_;
  switch (item.kind) {
    case Item::Kind::Player:
      r.url = server_ + "/v1/players";
      r.body = "{}";
      // The player being asked for does not exist yet, so no token goes with the request.
      r.token.clear();
      break;
    case Item::Kind::Run:
      r.url = server_ + "/v1/runs";
      // The board is not sent; the item keeps it for the store and the messages.
      r.body = "{\"replay\":" + json::quote(item.text) + ",\"score\":" + std::to_string(item.score) + "}";
      break;
    case Item::Kind::Achievement:
      r.url = server_ + "/v1/achievements/" + item.board;
      r.body = "{}";
      break;
    case Item::Kind::Name:
      r.method = "PATCH";
      r.url = server_ + "/v1/players/me";
      r.body = "{\"name\":" + json::quote(item.text) + "}";
      break;
  }
  return r;
}

void OnlineServices::sendNext() {
  // One item is on its way at a time, which keeps the order and lets the answer be matched to the
  // front of the queue. Before retryAt_ nothing is sent.
  if (sentItem_ || queue_.empty() || now() < retryAt_) return;
  // A player is made once: one the device has already needs no other.
  if (queue_.front().kind == Item::Kind::Player && !token_.empty()) {
    queue_.pop_front();
    save();
    return sendNext();
  }
  // What needs a player waits for one.
  if (token_.empty() && queue_.front().kind != Item::Kind::Player) {
    // Nothing is on its way at this point, so putting an item in front cannot shift the one an
    // answer belongs to.
    queue_.push_front(Item{Item::Kind::Player, "", 0, ""});
    save();
  }
  // The item stays in the queue until its answer comes. If the program ends before that, it is
  // sent again at the next start.
  sentItem_ = http_->send(request(queue_.front()));
}

void OnlineServices::pump() {
  // A held score need not wait for the end of the run: as soon as runSoFar_ names the run, the
  // score goes out with the script as it stands.
  if (!pendingScores_.empty() && runSoFar_) {
    const RunSoFar now = runSoFar_();
    if (!now.run.empty()) runEnded(now.run, now.script);
  }
  // Answers come before sending, so an item that was just settled makes room for the next one in
  // the same call.
  for (const auto& answer : http_->take()) answered(answer);
  sendNext();
  // Continues until nothing is on its way or a wait brings no answer in time. An item that is only
  // waiting for its retry does not hold the loop, since sentItem_ is 0 then.
  while (waitForAnswers_ && (sentItem_ || !fetches_.empty()) && http_->wait(kWaitSeconds)) {
    for (const auto& answer : http_->take()) answered(answer);
    sendNext();
  }
}

void OnlineServices::finish() {
  const double deadline = clockSeconds() + kFinishSeconds;
  retryAt_ = 0;  // one more try for what waits
  // After one failure nothing new is started, because the next try would use up the short time
  // left. What remains is in the store for the next start.
  bool failed = false;
  while (clockSeconds() < deadline && (sentItem_ || (!queue_.empty() && !failed))) {
    sendNext();
    if (!http_->wait(std::max(0.0, deadline - clockSeconds()))) break;
    for (const auto& answer : http_->take()) {
      answered(answer);
      if (unanswered_) failed = true;
    }
  }
}

void OnlineServices::answered(const HttpResponse& answer) {
  changed();
  if (sentItem_ && answer.id == sentItem_) {
    sentItem_ = 0;
    itemAnswered(answer);
    return;
  }
  auto it = fetches_.find(answer.id);
  if (it == fetches_.end()) return;
  // Copied because erasing the entry would leave a reference dangling. An answer found in neither
  // place, such as one to a post from before signing out, is ignored.
  const Fetch fetch = it->second;
  fetches_.erase(it);
  fetchAnswered(fetch, answer);
}

void OnlineServices::itemAnswered(const HttpResponse& answer) {
  if (queue_.empty()) return;
  if (unansweredStatus(answer.status)) {
    // Reported only when the silence begins, not at each retry. The item stays at the front.
    if (!unanswered_)
      std::cerr << "velmora: services: " << server_ << " does not answer ("
                << (answer.status ? "HTTP " + std::to_string(answer.status) : answer.error) << "); "
                << queue_.size() << " waiting\n";
    unanswered_ = true;
    backoff_ = backoff_ > 0 ? std::min(backoff_ * 2, kMostRetrySeconds) : kFirstRetrySeconds;
    retryAt_ = now() + backoff_;
    return;
  }
  // Any real answer ends the silence, even a refusal, so the next failure starts again at one
  // second.
  unanswered_ = false;
  backoff_ = 0;
  retryAt_ = 0;
  // A copy, since the queue's own item is destroyed by pop_front() below.
  const Item item = queue_.front();
  // A player the server no longer knows: a new one, then the same again.
  if (answer.status == 401 && item.kind != Item::Kind::Player) return forgetPlayer();
  // Accepted or refused, the item is finished: the same request would be refused again and hold up
  // everything behind it.
  queue_.pop_front();
  const auto doc = json::parse(answer.body);
  if (answer.status >= 200 && answer.status < 300) {
    if (item.kind == Item::Kind::Player && doc) {
      token_ = (*doc)["token"].str().value_or("");
      playerId_ = idText((*doc)["id"]);
      name_ = (*doc)["name"].str().value_or("");
      if (token_.empty()) std::cerr << "velmora: services: the new player came without a token\n";
    } else if (item.kind == Item::Kind::Name) {
      // The server's spelling of the name wins over what was typed; without one in the answer, the
      // typed name is taken.
      name_ = doc ? (*doc)["name"].str().value_or(item.text) : item.text;
      lastRefusal_.clear();
    }
  } else {
    const std::string why = reasonOf(answer);
    std::cerr << "velmora: services: " << kindName(item.kind)
              << (item.kind == Item::Kind::Run ? " of " + item.board + " " + std::to_string(item.score) : "")
              << " refused (HTTP " << answer.status << "): " << why << "; dropped\n";
    if (item.kind == Item::Kind::Name) lastRefusal_ = why;
  }
  // One write covers both the item's removal and the new token or name, so the store does not hold
  // one without the other.
  save();
  // A new player, run or name can change what the open screen shows, so it is fetched again.
  if (overlayOpen() && item.kind != Item::Kind::Achievement) fetchShown();
}

// A player the server no longer knows (its store was replaced): a new one is
// made first, and what waits goes out for it.
void OnlineServices::forgetPlayer() {
  // Reached from posts and from fetches alike. The item that met the 401 is still queued, and
  // name_ stays on screen until the new player's answer replaces it.
  std::cerr << "velmora: services: the server does not know this player; it makes a new one\n";
  token_.clear();
  playerId_.clear();
  // What waits is sent after a new player (sendNext puts one first); with
  // nothing waiting, the player is asked for now.
  if (queue_.empty()) queue_.push_back(Item{Item::Kind::Player, "", 0, ""});
  save();
}

void OnlineServices::fetchShown() {
  auto fetching = [this](Fetch::What what) {
    // Keeps a board and span from being asked for twice while the first request is still out, as
    // when its tab is tapped repeatedly.
    return std::any_of(fetches_.begin(), fetches_.end(), [&](const auto& f) {
      return f.second.what == what && f.second.board == shownBoard_ && f.second.span == shownSpan_;
    });
  };
  auto get = [this](const std::string& path, Fetch f) {
    HttpRequest r;
    r.url = server_ + path;
    r.token = token_;
    // The id send() returns is the key by which answered() finds what the answer is for.
    fetches_[http_->send(std::move(r))] = std::move(f);
  };
  if (view_ == View::Boards) {
    // The top list is fetched even without a player, while the neighbours need the token that says
    // who "me" is. The two arrive separately and fill the same Board.
    const std::string base = "/v1/leaderboards/" + shownBoard_ + "?span=" + shownSpan_;
    if (!fetching(Fetch::What::Top))
      get(base + "&limit=" + std::to_string(kTopCount), Fetch{Fetch::What::Top, shownBoard_, shownSpan_});
    if (!token_.empty() && !fetching(Fetch::What::Around))
      get(base + "&around=me&limit=" + std::to_string(kAroundCount),
          Fetch{Fetch::What::Around, shownBoard_, shownSpan_});
  } else if (view_ == View::Achievements && !token_.empty() && !fetching(Fetch::What::Achievements)) {
    get("/v1/achievements", Fetch{Fetch::What::Achievements, "", ""});
  }
}

void OnlineServices::fetchAnswered(const Fetch& fetch, const HttpResponse& answer) {
  if (unansweredStatus(answer.status)) {
    // What is shown of it is now what was last fetched.
    unanswered_ = true;
    // Only the fresh mark goes; the rows fetched earlier stay on screen. A fetch is not retried by
    // itself but asked for again when a screen opens, a tab is chosen or a post is settled.
    if (fetch.what == Fetch::What::Achievements)
      achievementsFresh_ = false;
    else
      boards_[fetch.board + "/" + fetch.span].fresh = false;
    return;
  }
  unanswered_ = false;
  if (answer.status == 401 && !token_.empty()) return forgetPlayer();
  const auto doc = json::parse(answer.body);
  // Any other failure leaves what is shown as it was.
  if (answer.status != 200 || !doc) return;
  if (fetch.what == Fetch::What::Achievements) {
    achievements_.clear();
    for (const auto& a : (*doc)["achievements"].items)
      achievements_.push_back(
          Achievement{a["id"].str().value_or(""), a["earned"].boolean, a["earnedAt"].str().value_or("")});
    achievementsFetched_ = achievementsFresh_ = true;
    saveFetched();
    return;
  }
  // Filed under the board and span that were asked for, which may no longer be the ones on screen.
  Board& b = boards_[fetch.board + "/" + fetch.span];
  b.fetched = b.fresh = true;
  b.total = static_cast<long long>((*doc)["total"].num().value_or(0));
  // Without an object here the player has no place, and the screen says so once the old one is
  // reset.
  const json::Value& me = (*doc)["me"];
  if (me.kind == json::Value::Kind::Object)
    b.me = Entry{static_cast<long long>(me["rank"].num().value_or(0)), name_,
                 static_cast<long long>(me["score"].num().value_or(0)), playerId_};
  else
    b.me.reset();
  if (fetch.what == Fetch::What::Top)
    b.top = entriesOf((*doc)["entries"]);
  else
    b.around = entriesOf((*doc)["entries"]);
  saveFetched();
}

const OnlineServices::Board& OnlineServices::board(const std::string& board, const std::string& span) const {
  // One shared empty board stands in for those never fetched, so that a reference can always be
  // returned.
  static const Board none;
  auto it = boards_.find(board + "/" + span);
  return it == boards_.end() ? none : it->second;
}

// --- The screens' input -------------------------------------------------------------

void OnlineServices::open(View view) {
  changed();  // also in another language than when it was last up
  // The view is set first because fetchShown() chooses its requests by it.
  view_ = view;
  fetchShown();
}

void OnlineServices::close() {
  changed();
  // Drops the draft and puts the keyboard away. fingers_ is left alone, so a touch still held down
  // does not reach the game when it is lifted.
  if (typing_) stopTyping(false);
  view_ = View::None;
}

void OnlineServices::startTyping() {
  typing_ = true;
  draft_.clear();  // a new name from the first letter; none typed keeps the old one
  if (keyboard_) keyboard_(true);
}

void OnlineServices::stopTyping(bool keep) {
  typing_ = false;
  if (keyboard_) keyboard_(false);
  // The name the server gets: trimmed; the server says whether it will do.
  std::string name = draft_;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Trailing blanks are gone already, so "  Ann " ends as "Ann", and a draft of blanks alone ends
  // empty and sends nothing.
  name.erase(0, name.find_first_not_of(' ') == std::string::npos ? name.size() : name.find_first_not_of(' '));
  draft_.clear();
  if (!keep || name.empty() || name == name_) return;
  lastRefusal_.clear();
  // name_ keeps its old value until the server has answered.
  enqueue(Item{Item::Kind::Name, "", 0, name});
}

void OnlineServices::typed(const std::string& text) {
  if (!typing_) return;
  changed();
  for (size_t i = 0; i < text.size();) {
    // One character at a time, control characters left out.
    size_t n = 1;
    // The first byte tells how many bytes the character has: 0xC3 starts one of two, 0xE2 one of
    // three, 0xF0 one of four. substr() stops at the end of a text that is cut short.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0)
      n = 4;
    else if (c >= 0xE0)
      n = 3;
    else if (c >= 0xC0)
      n = 2;
    const std::string ch = text.substr(i, n);
    i += n;
    if (c < 0x20 || c == 0x7F) continue;
    // The limit counts characters, not bytes. The rest of the text is dropped.
    if (utf8Length(draft_) >= kMaxNameChars) break;
    draft_ += ch;
  }
}

eng::FrameInput OnlineServices::takeInput(eng::FrameInput raw) {
  // The check for held fingers matters just after a screen closes: their moves and release still
  // have to be kept from the game.
  if (view_ == View::None && fingers_.empty()) return raw;
  if (!raw.keys.empty() || !raw.pointers.empty()) changed();
  eng::FrameInput pass;
  // Key releases go through even while a screen is up, or a key pressed before it opened would
  // seem held to the game.
  pass.keysUp = std::move(raw.keysUp);
  if (view_ != View::None) {
    for (const auto& key : raw.keys) {
      // While typing, back only gives up the draft; a second press closes the screen.
      const bool back = key == "ESCAPE" || key == "BACK" || key.ends_with("_B");
      const bool enter = key == "ENTER" || key == "RETURN" || key == "KP_ENTER";
      if (typing_) {
        if (back)
          stopTyping(false);
        else if (enter)
          stopTyping(true);
        else if (key == "BACKSPACE")
          dropLastChar(draft_);
      } else if (back) {
        close();
        // The screen is gone, so the remaining keys of this slot are dropped rather than given to
        // either side.
        break;
      } else if (view_ == View::Boards) {
        moveByKey(key);
      }
    }
  } else {
    pass.keys = std::move(raw.keys);
  }
  // A touch that goes down on a screen is the screen's to its release; the
  // game's own touches go on reaching it.
  for (const auto& ev : raw.pointers) {
    if (fingers_.count(ev.finger)) {
      if (ev.kind == eng::PointerEvent::Kind::Up) {
        fingers_.erase(ev.finger);
        // What counts is where the finger is lifted, so it can slide off a button to avoid
        // pressing it. If the screen has closed meanwhile, the release does nothing.
        if (view_ != View::None) press(ev.x, ev.y);
      }
      continue;
    }
    if (view_ != View::None && ev.kind == eng::PointerEvent::Kind::Down) {
      fingers_.insert(ev.finger);
      continue;
    }
    pass.pointers.push_back(ev);
  }
  return pass;
}

// Keys and pads page through the boards: left and right the spans, up and
// down Blitz and Classic, Enter or A the name.
void OnlineServices::moveByKey(const std::string& key) {
  static constexpr const char* kSpans[] = {"all", "week", "day"};
  // Matches the plain key and names that end in it after an underscore, as "_RIGHT" does for
  // "RIGHT".
  auto is = [&key](const char* dir) { return key == dir || key.ends_with(std::string("_") + dir); };
  int span = 0;
  for (int i = 0; i < 3; ++i)
    if (shownSpan_ == kSpans[i]) span = i;
  // The spans wrap round. Adding 2 modulo 3 steps back without going negative: from "all", 0, left
  // leads to 2, "day".
  if (is("RIGHT") || key == "TAB")
    act(std::string("span:") + kSpans[(span + 1) % 3]);
  else if (is("LEFT"))
    act(std::string("span:") + kSpans[(span + 2) % 3]);
  else if (is("UP") || is("DOWN"))
    act(shownBoard_ == "blitz" ? "board:classic" : "board:blitz");
  else if ((key == "ENTER" || key == "RETURN" || key.ends_with("_A")) && !token_.empty())
    act("rename");
}

void OnlineServices::press(double x, double y) {
  // The right and bottom edges do not count as inside. The list is made for the current view, so
  // the tabs cannot be hit on the achievements screen.
  for (const auto& b : buttons())
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return act(b.action);
}

// Touches and keys both end here, so each action behaves the same either way. The numbers cut off
// are the lengths of "board:" and "span:". Choosing the tab that is already lit fetches it again.
void OnlineServices::act(const std::string& action) {
  if (action == "back") {
    close();
  } else if (action.rfind("board:", 0) == 0) {
    shownBoard_ = action.substr(6);
    fetchShown();
  } else if (action.rfind("span:", 0) == 0) {
    shownSpan_ = action.substr(5);
    fetchShown();
  } else if (action == "rename") {
    if (typing_)
      stopTyping(true);
    else
      startTyping();
  }
}

}  // namespace plat
