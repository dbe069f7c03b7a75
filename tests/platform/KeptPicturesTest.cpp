// The first screen's pictures kept between starts: what a start paints and
// packs, the next one takes back without painting, pixel for pixel; a pack
// that is cut short or not one of ours gives nothing back.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/KeptPictures.h"
#include "platform/SpritePictures.h"

namespace {

std::vector<const eng::SpriteDef*> firstSprites(const assets::Catalogue& catalogue) {
  std::vector<const eng::SpriteDef*> out;
  for (const char* name : {"img_ZandrelSign", "spr_SparkleTrail_B"})
    if (const eng::SpriteDef* def = catalogue.spriteLibrary().find(name)) out.push_back(def);
  return out;
}

TEST(KeptPicturesTest, AKeptFirstScreenIsTheOnePaintedAndIsNotPaintedAgain) {
  const assets::Catalogue catalogue = assets::makeCatalogue();
  const auto first = firstSprites(catalogue);
  ASSERT_EQ(first.size(), 2u);

  // A start with nothing kept paints the first screen and packs it.
  plat::PicturePack pack;
  plat::Preparation painting;
  plat::SpritePictures painted(catalogue, painting, {painting.addLane(), painting.addLane()}, first, {}, {},
                               &pack);
  const size_t firstCount = painted.firstCount();
  ASSERT_EQ(firstCount, 5u);  // the sign, and the trail's four frames
  while (!painting.done()) painting.runSlice(0);
  const std::string bytes = pack.take();
  EXPECT_TRUE(pack.empty());
  auto kept = plat::unpackPictures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ASSERT_EQ(kept.size(), firstCount) << "only the first screen is packed";

  // The next start's jobs take them back instead of painting them (nothing
  // of the first screen is packed again), asking for them once; the rest is painted.
  plat::Preparation again;
  plat::PicturePack repacked;
  int asked = 0;
  auto source = [&kept, &asked] {
    ++asked;
    return std::move(kept);
  };
  plat::SpritePictures reused(catalogue, again, {again.addLane(), again.addLane()}, first, {}, source,
                              &repacked);
  EXPECT_EQ(asked, 0) << "asked for only when a job needs them";
  EXPECT_EQ(reused.size(), painted.size());
  while (!again.done()) again.runSlice(0);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(repacked.empty());
  for (size_t i = 0; i < reused.size(); ++i) {
    ASSERT_EQ(&reused.def(i), &painted.def(i));
    ASSERT_EQ(reused.frame(i), painted.frame(i));
    const assets::Image a = reused.take(i), b = painted.take(i);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_TRUE(a.pixels == b.pixels) << reused.def(i).name << " frame " << reused.frame(i);
  }
}

// Kept pictures of sprites or frames the first screen does not show are
// left alone, and those it shows but were not kept are painted.
TEST(KeptPicturesTest, OnlyTheFirstScreensOwnKeptPicturesAreTaken) {
  const assets::Catalogue catalogue = assets::makeCatalogue();
  const auto first = firstSprites(catalogue);
  auto kept = [&] {
    std::vector<plat::KeptPicture> out;
    out.push_back({first[0]->name, 0, catalogue.paint(first[0]->name, 0)});
    out.push_back({first[1]->name, 9, assets::Image(2, 2)});
    out.push_back({"img_NoSuchSprite", 0, assets::Image(2, 2)});
    return out;
  };
  plat::Preparation prep;
  plat::PicturePack pack;
  plat::SpritePictures pictures(catalogue, prep, {prep.addLane()}, first, {}, kept, &pack);
  while (!prep.done()) prep.runSlice(0);
  EXPECT_EQ(pack.count(), pictures.firstCount() - 1) << "all but the sign's one frame painted";
}

TEST(KeptPicturesTest, APackCutShortOrNotOursGivesNothing) {
  plat::PicturePack pack;
  assets::Image a(3, 2), b(1, 1);
  for (size_t i = 0; i < a.pixels.size(); ++i) a.pixels[i] = 0x01020304u * static_cast<std::uint32_t>(i + 1);
  b.pixels[0] = 0xffeeddccu;
  pack.add("img_A", 0, a);
  pack.add("img_B", 7, b);
  pack.add("img_Broken", 0, assets::Image());  // not a picture: not packed
  const std::string whole = pack.take();
  const auto* data = reinterpret_cast<const std::uint8_t*>(whole.data());

  const auto back = plat::unpackPictures(data, whole.size());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].sprite, "img_A");
  EXPECT_EQ(back[0].image.width, 3);
  EXPECT_EQ(back[0].image.height, 2);
  EXPECT_TRUE(back[0].image.pixels == a.pixels);
  EXPECT_EQ(back[1].sprite, "img_B");
  EXPECT_EQ(back[1].frame, 7);
  EXPECT_TRUE(back[1].image.pixels == b.pixels);

  std::string bad = whole;
  bad[0] = 'X';
  std::string longer = whole + '\0';
  std::string huge = whole;
  const std::int32_t side = 1 << 20;
  std::memcpy(huge.data() + 8 + 4 + 5 + 4, &side, sizeof side);  // img_A's width
  std::string many = whole;
  const std::uint32_t count = 0xffffffffu;
  std::memcpy(many.data() + 4, &count, sizeof count);
  for (const std::string* s : {&bad, &longer, &huge, &many})
    EXPECT_TRUE(plat::unpackPictures(reinterpret_cast<const std::uint8_t*>(s->data()), s->size()).empty());
  for (size_t cut = 0; cut < whole.size(); ++cut)
    EXPECT_TRUE(plat::unpackPictures(data, cut).empty()) << "cut at " << cut;
  EXPECT_TRUE(plat::unpackPictures(nullptr, 0).empty());
  EXPECT_TRUE(plat::PicturePack().take().empty());
}

}  // namespace
