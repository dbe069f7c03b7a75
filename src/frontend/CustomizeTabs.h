#pragma once
// The three tabs of the customize screen: runners, environments and music.
// Each opens its catalogue; at most one is open at a time.
#include <string>

#include "frontend/MenuButtons.h"

namespace frontend {

class CustomizeTab : public SignButton {
 public:
  // Where catalogues and page bars are spawned, above the screen.
  static constexpr double kBoardX = 420;
  static constexpr double kPageBarX = 1050;
  static constexpr double kStartY = -10;
  static constexpr double kMinTabScale = 0.75;

  CustomizeTab() { setSprite("img_MenuSign"); }

  double CreateMenu = 0;

 protected:
  // Closed while another tab is open, yellow while its own catalogue is.
  eng::Color labelColor() const override { return CreateMenu == 1 ? eng::kYellow : eng::kWhite; }
  double minLabelScale() const override { return kMinTabScale; }
  // Every other tab's catalogue closes.
  void closeOthers();
  // The runner and environment tabs: a click, the others close, and the
  // first page drops in with its page bar unless it is open already.
  template <class FirstPage, class Bar>
  void openPagedCatalogue();
};

// The shop opens showing the runners: until a tab is chosen, this tab is
// drawn chosen and a picture of its catalogue hangs where the catalogue
// drops in. Drawing only: no tab is open and nothing is spawned until a tab
// is pressed, as on any arrival.
class RunnersButton : public eng::Kind<RunnersButton, CustomizeTab> {
 public:
  static constexpr const char* TypeName = "RunnersButton";
  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 protected:
  const std::string& label() const override { return gs().CustomizeRunnersButtonLabel; }
  eng::Color labelColor() const override { return CreateMenu == 1 || noTabOpen() ? eng::kYellow : eng::kWhite; }

 private:
  bool noTabOpen() const;
  void drawCataloguePicture() const;
};

class EnvButton : public eng::Kind<EnvButton, CustomizeTab> {
 public:
  static constexpr const char* TypeName = "EnvButton";
  void onPress(const eng::Touch& touch) override;

 protected:
  const std::string& label() const override { return gs().CustomizeEnvButtonLabel; }
};

class AudioButton : public eng::Kind<AudioButton, CustomizeTab> {
 public:
  static constexpr const char* TypeName = "AudioButton";
  // The music label stands in one place whatever the language.
  static constexpr double kLabelDx = 96;

  void onPress(const eng::Touch& touch) override;
  void onDraw() override;

 protected:
  const std::string& label() const override { return gs().CustomizeAudioButtonLabel; }
};

}  // namespace frontend
