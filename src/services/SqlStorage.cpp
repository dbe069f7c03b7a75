/*
 * Keeps runs, personal bests, rankings and achievements in a SQL database, over a small pool of
 * connections. A public call borrows a connection through a Lease, runs its work in inRead or
 * inWrite, which commit or roll back, and returns plain values. Posting a run updates the bests
 * and, in the same transaction, the counts from which ranks are summed, so the two cannot drift
 * apart. Calls that change a board tell the in-process tops only after the commit, since a
 * transaction that was rolled back must leave no trace there. The mutex guards idle_ and open_ and
 * is not held while statements run.
 */
#include "services/SqlStorage.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace services {
namespace {

constexpr int kBucketShift = 6;  // score_buckets: blocks of 64 scores
constexpr int kWriteTries = 8;   // a transaction that met a deadlock is tried again

// The shift rounds down: scores 0 to 63 are block 0, 64 to 127 block 1. The rows already in
// score_buckets and the 64 in the statement texts rest on this size, so they must change with it.
long long bucketOf(long long score) { return score >> kBucketShift; }

}  // namespace

const char* boardName(Board b) { return b == Board::Blitz ? "blitz" : "classic"; }

std::optional<Board> boardFromName(const std::string& name) {
  if (name == "blitz") return Board::Blitz;
  if (name == "classic") return Board::Classic;
  return std::nullopt;
}

// Null reads as 0, which is how a missing total in a Head or Around row becomes an empty board.
// Text is parsed, and std::stoll throws when it holds no number.
long long asInt(const SqlValue& v) {
  if (const auto* i = std::get_if<long long>(&v)) return *i;
  if (const auto* s = std::get_if<std::string>(&v)) return std::stoll(*s);
  return 0;
}

std::string asText(const SqlValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
  return {};
}

// Each text is filed under its Stmt value, so the calls to set may come in any order. Parameters
// and result columns are matched by position, so a text and its callers must change together.
std::vector<std::string> statementTexts(bool lockRows) {
  // Board order: score high to low, then who reached it first, then the
  // older player. The index walks it as (neg_score, achieved_at, player_id).
  std::vector<std::string> t(static_cast<size_t>(Stmt::Count));
  auto set = [&](Stmt s, std::string text) { t[static_cast<size_t>(s)] = std::move(text); };
  set(Stmt::InsertPlayer,
      "INSERT INTO players(token_hash, name, created_at) VALUES($1, $2, $3) RETURNING id");
  set(Stmt::PlayerByToken, "SELECT id, name FROM players WHERE token_hash = $1");
  set(Stmt::PlayerById, "SELECT name FROM players WHERE id = $1");
  set(Stmt::RenamePlayer, "UPDATE players SET name = $2 WHERE id = $1");
  set(Stmt::InsertRun,
      "INSERT INTO runs(run_id, player_id, board, score, frames, posted_at) VALUES($1, $2, $3, $4, $5, $6) "
      "ON CONFLICT (run_id) DO NOTHING");
  set(Stmt::RunById, "SELECT player_id, board, score FROM runs WHERE run_id = $1");
  set(Stmt::InsertBest,
      "INSERT INTO bests(board, span_key, player_id, score, neg_score, achieved_at) "
      "VALUES($1, $2, $3, $4, $5, $6) ON CONFLICT (board, span_key, player_id) DO NOTHING");
  // BestOf and BestToUpdate share this text, so their columns stay the same. With lockRows the
  // second holds the row until the transaction ends, so two posts by one player cannot both work
  // from the same old best.
  const std::string bestOf =
      "SELECT score, achieved_at FROM bests WHERE board = $1 AND span_key = $2 AND player_id = $3";
  set(Stmt::BestOf, bestOf);
  set(Stmt::BestToUpdate, bestOf + (lockRows ? " FOR UPDATE" : ""));
  set(Stmt::UpdateBest,
      "UPDATE bests SET score = $4, neg_score = $5, achieved_at = $6 "
      "WHERE board = $1 AND span_key = $2 AND player_id = $3");
  set(Stmt::AddCount,
      "INSERT INTO score_counts(board, span_key, score, n) VALUES($1, $2, $3, $4) "
      "ON CONFLICT (board, span_key, score) DO UPDATE SET n = score_counts.n + excluded.n");
  set(Stmt::AddBucket,
      "INSERT INTO score_buckets(board, span_key, bucket, n) VALUES($1, $2, $3, $4) "
      "ON CONFLICT (board, span_key, bucket) DO UPDATE SET n = score_buckets.n + excluded.n");
  set(Stmt::AddTotal,
      "INSERT INTO board_totals(board, span_key, n) VALUES($1, $2, $3) "
      "ON CONFLICT (board, span_key) DO UPDATE SET n = board_totals.n + excluded.n");
  // $3 the score, $4 its block, $5 the first score of the next block.
  set(Stmt::Rank,
      "SELECT (SELECT COALESCE(SUM(n), 0) FROM score_buckets WHERE board = $1 AND span_key = $2 AND bucket > "
      "$4)"
      " + (SELECT COALESCE(SUM(n), 0) FROM score_counts WHERE board = $1 AND span_key = $2 AND score > $3 "
      "AND score < $5)");
  // A board read's first statement (blocks of 64 as kBucketShift): the total, and the player's best, when
  // reached, rank (as Rank counts it) and name.
  set(Stmt::Head,
      "SELECT (SELECT n FROM board_totals WHERE board = $1 AND span_key = $2), b.score, b.achieved_at, "
      "(SELECT COALESCE(SUM(n), 0) FROM score_buckets WHERE board = $1 AND span_key = $2 AND bucket > "
      "b.score / 64)"
      " + (SELECT COALESCE(SUM(n), 0) FROM score_counts WHERE board = $1 AND span_key = $2 AND score > "
      "b.score "
      "AND score < (b.score / 64 + 1) * 64), p.name "
      "FROM (SELECT 1 AS one) AS x "
      "LEFT JOIN bests b ON b.board = $1 AND b.span_key = $2 AND b.player_id = $3 "
      "LEFT JOIN players p ON p.id = $3");
  set(Stmt::Ahead,
      "SELECT b.player_id, p.name, -b.neg_score FROM bests b JOIN players p ON p.id = b.player_id "
      "WHERE b.board = $1 AND b.span_key = $2 AND (b.neg_score, b.achieved_at, b.player_id) < ($3, $4, $5) "
      "ORDER BY b.neg_score DESC, b.achieved_at DESC, b.player_id DESC LIMIT $6");
  set(Stmt::Behind,
      "SELECT b.player_id, p.name, -b.neg_score FROM bests b JOIN players p ON p.id = b.player_id "
      "WHERE b.board = $1 AND b.span_key = $2 AND (b.neg_score, b.achieved_at, b.player_id) > ($3, $4, $5) "
      "ORDER BY b.neg_score, b.achieved_at, b.player_id LIMIT $6");
  set(Stmt::CountsIn,
      "SELECT score, n FROM score_counts WHERE board = $1 AND span_key = $2 AND score > $3 AND score <= $4");
  set(Stmt::Total, "SELECT n FROM board_totals WHERE board = $1 AND span_key = $2");
  set(Stmt::Top,
      "SELECT b.player_id, p.name, b.score FROM bests b JOIN players p ON p.id = b.player_id "
      "WHERE b.board = $1 AND b.span_key = $2 ORDER BY b.neg_score, b.achieved_at, b.player_id LIMIT $3");
  // Around in one statement, where each statement is a round trip: the Head row (part 0: the
  // total, the player's name, best and the players ahead by the counts), up
  // to $4 entries ahead (part 1) and $5 behind (part 2) in board order, and
  // the counts of the scores between the lowest and the highest shown
  // (part 3), from which the neighbours are ranked. Columns: part, id (or
  // score), name, score (or players), rank, and the order.
  set(Stmt::Around,
      "WITH me AS (SELECT score, neg_score, achieved_at FROM bests "
      "WHERE board = $1 AND span_key = $2 AND player_id = $3), "
      "ahead AS (SELECT * FROM (SELECT b.player_id, b.neg_score, b.achieved_at FROM bests b "
      "WHERE b.board = $1 AND b.span_key = $2 AND (b.neg_score, b.achieved_at, b.player_id) < "
      "((SELECT neg_score FROM me), (SELECT achieved_at FROM me), $3) "
      "ORDER BY b.neg_score DESC, b.achieved_at DESC, b.player_id DESC LIMIT 50) AS x "
      "ORDER BY neg_score DESC, achieved_at DESC, player_id DESC LIMIT $4), "
      "behind AS (SELECT * FROM (SELECT b.player_id, b.neg_score, b.achieved_at FROM bests b "
      "WHERE b.board = $1 AND b.span_key = $2 AND (b.neg_score, b.achieved_at, b.player_id) > "
      "((SELECT neg_score FROM me), (SELECT achieved_at FROM me), $3) "
      "ORDER BY b.neg_score, b.achieved_at, b.player_id LIMIT 50) AS x "
      "ORDER BY neg_score, achieved_at, player_id LIMIT $5), "
      "shown AS (SELECT MIN(s.neg_score) AS high, MAX(s.neg_score) AS low FROM "
      "(SELECT neg_score FROM ahead UNION ALL SELECT neg_score FROM behind UNION ALL SELECT neg_score FROM "
      "me) "
      "AS s) "
      "SELECT 0, (SELECT n FROM board_totals WHERE board = $1 AND span_key = $2), p.name, me.score, "
      "(SELECT COALESCE(SUM(n), 0) FROM score_buckets WHERE board = $1 AND span_key = $2 AND bucket > "
      "me.score / 64)"
      " + (SELECT COALESCE(SUM(n), 0) FROM score_counts WHERE board = $1 AND span_key = $2 AND score > "
      "me.score AND score < (me.score / 64 + 1) * 64), 0, 0 "
      "FROM (SELECT 1 AS one) AS x LEFT JOIN me ON 1 = 1 LEFT JOIN players p ON p.id = $3 "
      "UNION ALL SELECT 1, a.player_id, p.name, -a.neg_score, NULL, a.neg_score, a.achieved_at "
      "FROM ahead a JOIN players p ON p.id = a.player_id "
      "UNION ALL SELECT 2, w.player_id, p.name, -w.neg_score, NULL, w.neg_score, w.achieved_at "
      "FROM behind w JOIN players p ON p.id = w.player_id "
      "UNION ALL SELECT 3, c.score, NULL, c.n, NULL, 0, 0 FROM score_counts c "
      "WHERE c.board = $1 AND c.span_key = $2 AND c.score > -(SELECT low FROM shown) "
      "AND c.score <= -(SELECT high FROM shown) "
      "ORDER BY 1, 6, 7, 2");
  set(Stmt::InsertAchievement,
      "INSERT INTO achievements(player_id, id, earned_at) VALUES($1, $2, $3) "
      "ON CONFLICT (player_id, id) DO NOTHING");
  set(Stmt::AchievementOf, "SELECT earned_at FROM achievements WHERE player_id = $1 AND id = $2");
  set(Stmt::AchievementsOf,
      "SELECT id, earned_at FROM achievements WHERE player_id = $1 ORDER BY earned_at, id");
  return t;
}

// A connection taken from the pool for one transaction, and given back.
class SqlStorage::Lease {
 public:
  // Takes an idle connection if there is one and opens a new one only below max_; otherwise it
  // waits for another Lease to end. open_ counts connections that are idle, lent or being opened.
  explicit Lease(SqlStorage& s) : s_(s) {
    std::unique_lock lock(s.mutex_);
    s.available_.wait(lock, [&] { return !s.idle_.empty() || s.open_ < s.max_; });
    if (!s.idle_.empty()) {
      c_ = std::move(s.idle_.back());
      s.idle_.pop_back();
      return;
    }
    // The place is claimed before the lock goes, so threads opening at once cannot pass max_, and
    // a slow factory_ call does not hold up the others.
    ++s.open_;
    lock.unlock();
    try {
      c_ = s.factory_();
    } catch (...) {
      // A constructor that throws gets no destructor call, so the claimed place is given back
      // here. A waiter is told, who could otherwise sleep on with a place free.
      std::lock_guard again(s.mutex_);
      --s.open_;
      s.available_.notify_one();
      throw;
    }
  }
  // A working connection goes back to idle_ with open_ unchanged; a broken one gives up its place,
  // so a later Lease can open a fresh one.
  ~Lease() {
    {
      std::lock_guard lock(s_.mutex_);
      if (c_ && !broken) {
        s_.idle_.push_back(std::move(c_));
      } else {
        --s_.open_;
      }
    }
    // Woken after the lock is let go, so the waiter need not wait for it again.
    s_.available_.notify_one();
  }
  SqlConnection& operator*() { return *c_; }
  bool broken = false;  // a connection that failed is closed, not reused

 private:
  SqlStorage& s_;
  std::unique_ptr<SqlConnection> c_;
};

// At least one connection is allowed: with max_ at 0 the Lease below would wait forever, as
// nothing is idle and none may be opened.
SqlStorage::SqlStorage(Factory factory, int connections, std::chrono::milliseconds topLife)
    : factory_(std::move(factory)), max_(std::max(1, connections)), topLife_(topLife), tops_(topLife) {
  Lease first(*this);  // opens (and so creates the schema) now, or throws
}

// A connection whose rollback fails is not handed out again.
template <class L>
void rollBack(L& c) {
  try {
    (*c).rollback();
  } catch (...) {
    c.broken = true;
  }
}

// Runs f in one read transaction, so a read of several statements keeps to one connection. The
// result must not refer to that connection, which is back in the pool when the caller gets it. A
// failure is passed on without a retry.
template <class F>
auto SqlStorage::inRead(F&& f) {
  Lease c(*this);
  try {
    (*c).beginRead();
    auto result = f(*c);
    (*c).commit();
    return result;
  } catch (...) {
    rollBack(c);
    throw;
  }
}

// Runs f in a write transaction and starts it afresh, at once, after a RetryableError; the eighth
// such failure is passed on. As f may run more than once, it must build its result anew each time
// and leave changes outside the transaction to its caller. It must also return a value, since the
// result is stored before the commit.
template <class F>
auto SqlStorage::inWrite(F&& f) {
  for (int attempt = 1;; ++attempt) {
    // Taken inside the loop, so a connection broken by a failed rollback is not used for the next
    // try.
    Lease c(*this);
    try {
      (*c).beginWrite();
      auto result = f(*c);
      (*c).commit();
      return result;
    } catch (const RetryableError&) {
      rollBack(c);
      if (attempt >= kWriteTries) throw;
    } catch (...) {
      rollBack(c);
      throw;
    }
  }
}

namespace {

// One more than the number of players with a higher score, so equal scores get equal ranks. For
// score 130 the block is 2 and the next starts at 192: blocks above 2 are summed whole, then the
// counts of scores 131 to 191 are added.
long long rankOf(SqlConnection& c, const char* board, const std::string& span, long long score) {
  const auto rows =
      c.query(Stmt::Rank, {board, span, score, bucketOf(score), (bucketOf(score) + 1) << kBucketShift});
  return 1 + (rows.empty() ? 0 : asInt(rows[0][0]));
}

std::vector<Entry> entriesOf(const std::vector<SqlRow>& rows) {
  std::vector<Entry> out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back(Entry{0, asInt(r[0]), asText(r[1]), asInt(r[2])});
  return out;
}

// The top of a board: equal scores share the first one's rank, and a new
// score's rank is its place.
std::vector<Entry> topOf(SqlConnection& c, const char* board, const std::string& span, int limit) {
  auto entries = entriesOf(c.query(Stmt::Top, {board, span, static_cast<long long>(limit)}));
  // Scores 90, 80, 80, 70 get ranks 1, 2, 2, 4, as rankOf would count them. This holds only
  // because the rows start at the very top of the board.
  for (size_t i = 0; i < entries.size(); ++i)
    entries[i].rank = i > 0 && entries[i].score == entries[i - 1].score ? entries[i - 1].rank
                                                                        : static_cast<long long>(i) + 1;
  return entries;
}

// The total, and the player's entry and when it was reached, if there.
struct Head {
  long long total = 0;
  std::optional<Entry> me;
  long long at = 0;
};

Head headOf(SqlConnection& c, const char* b, const std::string& spanKey, long long playerId) {
  Head h;
  const auto rows = c.query(Stmt::Head, {b, spanKey, playerId});
  if (rows.empty()) return h;
  const SqlRow& r = rows[0];
  h.total = asInt(r[0]);
  // A player without a best still gets a row, with null for the score, so the score decides
  // whether me is set while the total is valid either way.
  if (!std::holds_alternative<std::nullptr_t>(r[1])) {
    h.me = Entry{1 + asInt(r[3]), playerId, asText(r[4]), asInt(r[1])};
    h.at = asInt(r[2]);
  }
  return h;
}

// A board read around a player: the Head, and the entries around the
// player's (empty when the player has none).
struct Around {
  Head head;
  std::vector<Entry> entries;
};

// Ranks the neighbours of out[mine], whose rank is known, each from the next
// one's by the counts of the few scores between them (score -> players).
void rankAround(std::vector<Entry>& out, size_t mine, const std::map<long long, long long>& counts) {
  auto between = [&](long long low, long long high) {  // above low, up to high
    long long n = 0;
    for (auto it = counts.upper_bound(low); it != counts.end() && it->first <= high; ++it) n += it->second;
    return n;
  };
  // Walks up from the player. If the player has 70 and rank 5, with two players at 80 and one at
  // 90, the neighbour at 80 gets 5 - 2 = 3 and the one at 90 gets 3 - 1 = 2.
  for (size_t i = mine; i-- > 0;) {
    const Entry& lower = out[i + 1];
    out[i].rank = out[i].score == lower.score ? lower.rank : lower.rank - between(lower.score, out[i].score);
  }
  // Walks down, counting the players tied with the higher entry too: below a 70 of rank 5 shared
  // by two players, a 60 gets 5 + 2 = 7.
  for (size_t i = mine + 1; i < out.size(); ++i) {
    const Entry& higher = out[i - 1];
    out[i].rank =
        out[i].score == higher.score ? higher.rank : higher.rank + between(out[i].score, higher.score);
  }
}

// In one statement (Stmt::Around).
Around aroundAtOnce(SqlConnection& c, const char* b, const std::string& spanKey, long long playerId,
                    int before, int after) {
  // A negative count is raised to 0: view with limit 0 asks for -1 behind, and databases differ on
  // a negative LIMIT. The statement itself cuts each side at 50 entries before these limits apply.
  const auto rows = c.query(Stmt::Around, {b, spanKey, playerId, static_cast<long long>(std::max(0, before)),
                                           static_cast<long long>(std::max(0, after))});
  Around a;
  std::vector<Entry> behind;
  std::map<long long, long long> counts;
  // The rows come sorted by part and then in board order, so both sides are appended as they
  // arrive and the entries ahead need no reversal. head.at is not filled on this path.
  for (const auto& r : rows) {
    switch (asInt(r[0])) {
      case 0:
        a.head.total = asInt(r[1]);
        if (!std::holds_alternative<std::nullptr_t>(r[3]))
          a.head.me = Entry{1 + asInt(r[4]), playerId, asText(r[2]), asInt(r[3])};
        break;
      case 1:
        a.entries.push_back(Entry{0, asInt(r[1]), asText(r[2]), asInt(r[3])});
        break;
      case 2:
        behind.push_back(Entry{0, asInt(r[1]), asText(r[2]), asInt(r[3])});
        break;
      default:
        counts[asInt(r[1])] = asInt(r[3]);
    }
  }
  // With no best there is no place to rank from, so the entries stay empty and only the total is
  // returned.
  if (!a.head.me) return {a.head, {}};
  const size_t mine = a.entries.size();
  a.entries.push_back(*a.head.me);
  a.entries.insert(a.entries.end(), behind.begin(), behind.end());
  rankAround(a.entries, mine, counts);
  return a;
}

// Statement by statement: the Head, the entries ahead and behind, and the counts between.
Around aroundInSteps(SqlConnection& c, const char* b, const std::string& spanKey, long long playerId,
                     int before, int after) {
  Around a;
  a.head = headOf(c, b, spanKey, playerId);
  if (!a.head.me) return a;
  const Entry& me = *a.head.me;
  auto& out = a.entries;
  // Ahead reads away from the player, so its LIMIT keeps the nearest entries; the reversal then
  // puts them in board order.
  out = entriesOf(c.query(Stmt::Ahead, {b, spanKey, -me.score, a.head.at, playerId,
                                        static_cast<long long>(std::max(0, before))}));
  std::reverse(out.begin(), out.end());
  const auto behind = entriesOf(c.query(Stmt::Behind, {b, spanKey, -me.score, a.head.at, playerId,
                                                       static_cast<long long>(std::max(0, after))}));
  const size_t mine = out.size();
  out.push_back(me);
  out.insert(out.end(), behind.begin(), behind.end());
  std::map<long long, long long> counts;
  // When all the entries share one score, rankAround copies the player's rank and looks at no
  // counts, so the query is spared.
  if (out.front().score != out.back().score) {
    for (const auto& r : c.query(Stmt::CountsIn, {b, spanKey, out.back().score, out.front().score}))
      counts[asInt(r[0])] = asInt(r[1]);
  }
  rankAround(out, mine, counts);
  return a;
}

Around aroundOf(SqlConnection& c, const char* b, const std::string& spanKey, long long playerId, int before,
                int after) {
  return c.roundTrips() ? aroundAtOnce(c, b, spanKey, playerId, before, after)
                        : aroundInSteps(c, b, spanKey, playerId, before, after);
}

long long totalOf(SqlConnection& c, const char* board, const std::string& span) {
  const auto rows = c.query(Stmt::Total, {board, span});
  return rows.empty() ? 0LL : asInt(rows[0][0]);
}

}  // namespace

Player SqlStorage::createPlayer(const std::string& tokenHash, const std::string& name, long long now) {
  return inWrite([&](SqlConnection& c) {
    const auto rows = c.query(Stmt::InsertPlayer, {tokenHash, name, now});
    if (rows.empty()) throw StorageError("no id for the new player");
    return Player{asInt(rows[0][0]), name};
  });
}

std::optional<Player> SqlStorage::playerByTokenHash(const std::string& tokenHash) {
  return inRead([&](SqlConnection& c) -> std::optional<Player> {
    const auto rows = c.query(Stmt::PlayerByToken, {tokenHash});
    if (rows.empty()) return std::nullopt;
    return Player{asInt(rows[0][0]), asText(rows[0][1])};
  });
}

// An unknown id changes no row and is not reported. If the tops were told before the commit, one
// could be read again with the old name and kept.
void SqlStorage::renamePlayer(long long playerId, const std::string& name) {
  inWrite([&](SqlConnection& c) { return c.execute(Stmt::RenamePlayer, {playerId, name}); });
  tops_.renamed(playerId);
}

// The run id decides: if the insert adds a row the run is new, and if not it was posted before and
// nothing is written. A repeated post is thus answered from the kept run instead of being counted
// twice. A new run updates the best of each of its spans, then the counts and achievements, all in
// the caller's transaction.
PostResult SqlStorage::postOne(SqlConnection& c, const RunRecord& run) {
  const char* board = boardName(run.board);
  PostResult result;
  result.board = run.board;
  if (c.execute(Stmt::InsertRun, {run.runId, run.playerId, board, run.score, run.frames, run.postedAt}) ==
      0) {
    const auto rows = c.query(Stmt::RunById, {run.runId});
    if (rows.empty()) throw StorageError("a kept run is missing");
    result.score = asInt(rows[0][2]);
    // The kept run's board is used rather than the one in this request, so best and rank below
    // speak of the board the run was counted on.
    result.board = boardFromName(asText(rows[0][1])).value_or(run.board);
    if (asInt(rows[0][0]) != run.playerId) {
      result.kind = PostResult::Kind::OtherPlayer;
      return result;
    }
    result.kind = PostResult::Kind::Repeat;
    const char* keptBoard = boardName(result.board);
    const auto best = c.query(Stmt::BestOf, {keptBoard, "all", run.playerId});
    result.best = best.empty() ? result.score : asInt(best[0][0]);
    result.rank = rankOf(c, keptBoard, "all", result.best);
    return result;
  }
  result.kind = PostResult::Kind::Recorded;
  result.score = run.score;
  result.best = run.score;

  // Changes to the kept counts, applied in one order by every writer so two
  // of them never wait on each other.
  std::map<std::tuple<int, std::string, long long>, long long> deltas;  // (table, span, key) -> change
  // For a run of 130 after a best of 100, score 100 loses a player and 130 gains one, block 1
  // loses one and block 2 gains one, and the total stays. A player's first best in a span only
  // adds, and raises the total too.
  for (const auto& span : run.spanKeys) {
    long long old = -1;
    if (c.execute(Stmt::InsertBest, {board, span, run.playerId, run.score, -run.score, run.postedAt}) == 0) {
      const auto rows = c.query(Stmt::BestToUpdate, {board, span, run.playerId});
      if (rows.empty()) throw StorageError("a best is missing");
      old = asInt(rows[0][0]);
      // An equal score leaves the old best and its achieved_at alone, so the player keeps the
      // place won by reaching it first. Only the all span feeds result.best, which until here is
      // the score of this run.
      if (old >= run.score) {
        if (span == "all") result.best = old;
        continue;
      }
      c.execute(Stmt::UpdateBest, {board, span, run.playerId, run.score, -run.score, run.postedAt});
      --deltas[{1, span, old}];
      --deltas[{2, span, bucketOf(old)}];
    } else {
      ++deltas[{0, span, 0}];
    }
    ++deltas[{1, span, run.score}];
    ++deltas[{2, span, bucketOf(run.score)}];
  }
  for (const auto& [key, change] : deltas) {
    // A best going from 100 to 120 stays in block 1, so that change nets to 0 and the row need not
    // be touched.
    if (change == 0) continue;
    const auto& [table, span, k] = key;
    if (table == 0) c.execute(Stmt::AddTotal, {board, span, change});
    if (table == 1) c.execute(Stmt::AddCount, {board, span, k, change});
    if (table == 2) c.execute(Stmt::AddBucket, {board, span, k, change});
  }
  // Only new runs get here, and an achievement already held keeps its first earned_at.
  for (const auto& id : run.grants) c.execute(Stmt::InsertAchievement, {run.playerId, id, run.postedAt});
  result.rank = rankOf(c, board, "all", result.best);
  return result;
}

// Committed: the tops kept in the process that the run may change go now,
// before the run is answered.
void SqlStorage::kept(const RunRecord& run, const PostResult& result) {
  if (result.kind == PostResult::Kind::Recorded)
    tops_.bestKept(run.board, run.spanKeys, run.playerId, run.score);
}

PostResult SqlStorage::postRun(const RunRecord& run) {
  const PostResult result = inWrite([&](SqlConnection& c) { return postOne(c, run); });
  kept(run, result);
  return result;
}

// One failing run undoes the whole batch. Results are in the order of the runs, so the index pairs
// them below.
void SqlStorage::postRuns(const std::vector<RunRecord>& runs) {
  const auto results = inWrite([&](SqlConnection& c) {
    std::vector<PostResult> out;
    for (const auto& run : runs) out.push_back(postOne(c, run));
    return out;
  });
  for (size_t i = 0; i < runs.size(); ++i) kept(runs[i], results[i]);
}

// The players must be new: the inserts have no ON CONFLICT, and the total is raised by
// players.size() without a look at bests already kept. 450 players go in as batches of 200, 200
// and 50.
void SqlStorage::bulkLoad(Board board, const std::string& spanKey, const std::vector<BulkPlayer>& players,
                          long long at) {
  constexpr size_t kRows = 200;
  // Two rows of three columns give ($1,$2,$3),($4,$5,$6), so values must be appended row by row in
  // the statement's column order.
  auto placeholders = [](size_t rows, size_t cols) {
    std::string text;
    for (size_t r = 0; r < rows; ++r) {
      text += r ? ",(" : "(";
      for (size_t c = 0; c < cols; ++c) text += (c ? ",$" : "$") + std::to_string(r * cols + c + 1);
      text += ")";
    }
    return text;
  };
  const char* b = boardName(board);
  inWrite([&](SqlConnection& c) {
    // Declared inside the transaction so that a retry starts from empty counts. They gather over
    // the batches and are written once at the end.
    std::map<long long, long long> counts, buckets;
    for (size_t from = 0; from < players.size(); from += kRows) {
      const size_t n = std::min(kRows, players.size() - from);
      std::vector<SqlValue> people, bests;
      for (size_t i = from; i < from + n; ++i) {
        const BulkPlayer& p = players[i];
        people.insert(people.end(), {p.id, p.tokenHash, p.name, at});
        bests.insert(bests.end(), {b, spanKey, p.id, p.score, -p.score, at});
        ++counts[p.score];
        ++buckets[bucketOf(p.score)];
      }
      c.executeText("INSERT INTO players(id, token_hash, name, created_at) VALUES " + placeholders(n, 4),
                    people);
      c.executeText("INSERT INTO bests(board, span_key, player_id, score, neg_score, achieved_at) VALUES " +
                        placeholders(n, 6),
                    bests);
    }
    for (const auto& [score, n] : counts) c.execute(Stmt::AddCount, {b, spanKey, score, n});
    for (const auto& [bucket, n] : buckets) c.execute(Stmt::AddBucket, {b, spanKey, bucket, n});
    c.execute(Stmt::AddTotal, {b, spanKey, static_cast<long long>(players.size())});
    // The ids came from the caller, so the database's own numbering must move past them, or a
    // later createPlayer could be given one in use.
    c.idsGiven();
    return 0;
  });
  // The load does not pass through kept, so the tops in the process are dropped as a whole.
  tops_.clear();
}

bool SqlStorage::hasRun(const std::string& runId) {
  return inRead([&](SqlConnection& c) { return !c.query(Stmt::RunById, {runId}).empty(); });
}

long long SqlStorage::total(Board board, const std::string& spanKey) {
  return inRead([&](SqlConnection& c) { return totalOf(c, boardName(board), spanKey); });
}

std::vector<Entry> SqlStorage::top(Board board, const std::string& spanKey, int limit) {
  return inRead([&](SqlConnection& c) { return topOf(c, boardName(board), spanKey, limit); });
}

std::vector<Entry> SqlStorage::cachedTop(Board board, const std::string& spanKey, int limit) {
  auto read = [&](int depth) {
    return inRead([&](SqlConnection& c) { return topOf(c, boardName(board), spanKey, depth); });
  };
  // A limit beyond TopCache::kDepth is not asked of the kept tops, and a life of zero or less
  // turns keeping off; both read the store directly.
  if (topLife_.count() <= 0 || limit > TopCache::kDepth) return read(limit);
  return tops_.top(board, spanKey, limit, read);
}

// A read is one statement: around the player, or the total and the player's
// standing beside the top kept in the process (one more statement when the
// kept top is refreshed).
BoardView SqlStorage::view(Board board, const std::string& spanKey, int limit,
                           std::optional<long long> playerId, bool aroundMe) {
  const char* b = boardName(board);
  BoardView v;
  Head head;
  if (aroundMe && playerId) {
    // The player takes one of the places: limit 10 gives 4 before and 5 after, limit 9 gives 4 and
    // 4.
    const int before = (limit - 1) / 2;
    Around a = inRead(
        [&](SqlConnection& c) { return aroundOf(c, b, spanKey, *playerId, before, limit - 1 - before); });
    head = a.head;
    v.entries = std::move(a.entries);
  } else {
    head = inRead([&](SqlConnection& c) { return headOf(c, b, spanKey, playerId.value_or(0)); });
  }
  v.total = head.total;
  if (playerId && head.me) v.me = Standing{head.me->rank, head.me->score};
  // Entries are still empty when no view around the player was asked for or the player has no
  // best. The top is read apart from the head, so a run posted in between can show in one and not
  // the other.
  if (v.entries.empty()) v.entries = cachedTop(board, spanKey, limit);
  return v;
}

std::optional<Standing> SqlStorage::standing(Board board, const std::string& spanKey, long long playerId) {
  return inRead([&](SqlConnection& c) -> std::optional<Standing> {
    const Head head = headOf(c, boardName(board), spanKey, playerId);
    if (!head.me) return std::nullopt;
    return Standing{head.me->rank, head.me->score};
  });
}

std::vector<Entry> SqlStorage::around(Board board, const std::string& spanKey, long long playerId, int before,
                                      int after) {
  return inRead([&](SqlConnection& c) {
    return aroundOf(c, boardName(board), spanKey, playerId, before, after).entries;
  });
}

long long SqlStorage::grantAchievement(long long playerId, const std::string& id, long long now) {
  return inWrite([&](SqlConnection& c) {
    // The first grant wins: if the insert adds no row, the time already kept is returned, so a
    // repeated call gives the same answer.
    if (c.execute(Stmt::InsertAchievement, {playerId, id, now}) == 1) return now;
    const auto rows = c.query(Stmt::AchievementOf, {playerId, id});
    return rows.empty() ? now : asInt(rows[0][0]);
  });
}

std::vector<Achievement> SqlStorage::achievements(long long playerId) {
  return inRead([&](SqlConnection& c) {
    std::vector<Achievement> out;
    for (const auto& r : c.query(Stmt::AchievementsOf, {playerId}))
      out.push_back({asText(r[0]), asInt(r[1])});
    return out;
  });
}

}  // namespace services
