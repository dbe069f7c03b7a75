/*
 * Builds line-based text from the game's state and a scene's entities, and writes finished text to
 * a file or standard output. The dump functions only return strings and entityDump takes each
 * entity's line from entityLine; writeOut alone does output.
 */
#include "platform/Dumps.h"

#include <fstream>
#include <initializer_list>
#include <iostream>

#include "platform/Options.h"

namespace plat {

std::string stateDump(const eng::Game& game, GlobalState& state) {
  std::string out = "Scene=" + game.sceneName() + "\n";
  out += "Frame=" + std::to_string(game.frame()) + "\n";
  state.forEachNumber([&out](const char* name, double& value) {
    out += name;
    out += '=';
    out += formatNumber(value);
    out += '\n';
  });
  return out;
}

std::string entityDump(const eng::Scene& scene) {
  const eng::Camera& cam = scene.shownCamera();
  const eng::Viewport vp = scene.viewport();
  std::string out;
  auto list = [&out](const char* label, std::initializer_list<double> values, char sep) {
    out += label;
    bool first = true;
    for (double v : values) {
      if (!first) out += sep;
      out += formatNumber(v);
      first = false;
    }
  };
  list("Camera=", {cam.x, cam.y, cam.width, cam.height}, ',');
  // The leading newline ends the Camera line, since the lambda puts separators only between
  // values.
  list("\nViewport=", {vp.x, vp.y, vp.width, vp.height}, ',');
  out += '\n';
  for (const eng::Entity* e : scene.allEntities())
    if (e->alive()) out += entityLine(e->typeName(), e->x, e->y, e->box());
  return out;
}

std::string entityLine(const std::string& type, double x, double y, const std::optional<eng::Box>& box) {
  std::string out = type + ' ' + formatNumber(x) + ' ' + formatNumber(y);
  if (box) {
    for (double v : {box->left, box->top, box->right, box->bottom}) out += ' ' + formatNumber(v);
  } else {
    // Four dashes take the places of the box edges, so the field count is the same without a box.
    out += " - - - -";
  }
  return out + '\n';
}

bool writeOut(const std::string& target, const std::string& text) {
  if (target == "-") {
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a write failing this late is caught by the check
  // below, as is a failed open.
  out.close();
  if (!out) {
    std::cerr << "velmora: cannot write '" << target << "'\n";
    return false;
  }
  return true;
}

}  // namespace plat
