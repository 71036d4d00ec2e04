#include "game/studio/GeneralScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DataFolderNames.h"
#include "engine/device/ScreenCapture.h"
#include "engine/resource/PngCodec.h"
#include "engine/ui/Image.h"
#include "game/GameLogTag.h"
#include "game/flow/Vibration.h"
#include "game/studio/DressUp.h"

namespace qv {
namespace {

// Captured looks, and a capture being written.
[[maybe_unused]] const bool kCapturesNamed = DataFolderNames::game().add("Quorvane/TempImages*.png") &&
                                             DataFolderNames::game().add("Quorvane/TempImages*.png.part");

namespace fs = std::filesystem;

// One replaceable clock shared by the setter and localTime; being a function-local static, it is
// built on first use. An empty function selects the system clock.
std::function<std::tm()>& localTimeSource() {
  static std::function<std::tm()> source;
  return source;
}

// The moment a saved picture carries, or "" when it carries none that can be read.
std::string momentOfPicture(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> head(512);  // the moment's chunk follows the header
  in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
  head.resize(size_t(in.gcount()));
  return PngCodec::textOf(head, GeneralScript::kMomentKeyword).value_or("");
}

}  // namespace

void GeneralScript::describe(OpTable<GeneralScript>& ops) {
  ops.add("ShareImage", &GeneralScript::ShareImage);
  ops.add("ShareAutoImage", &GeneralScript::ShareAutoImage);
}

void GeneralScript::setLocalTime(std::function<std::tm()> now) { localTimeSource() = std::move(now); }

std::tm GeneralScript::localTime() {
  if (localTimeSource()) return localTimeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm out{};
  localtime_r(&now, &out);
  return out;
}

std::string GeneralScript::stampOf(const std::tm& t) {
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give "2026" and "12".
  return std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) + "_" +
         std::to_string(t.tm_hour) + std::to_string(t.tm_min) + std::to_string(t.tm_sec);
}

std::string GeneralScript::momentText(const std::tm& t) {
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return text;
}

void GeneralScript::start() {
  _instance.claimIfFree(*this);
  // The error-report hook-up: its log handler would report nothing, so none is registered.
  isExceptionHandlingSetup = true;
}

void GeneralScript::SendExceptionEmail(const std::string& exception, const std::string& function) {
  ++exceptionsReported;
  lastReportedException = exception;
  lastReportedFunction = function;
  Log::error(LogTag::DressUp, "exception reported: " + exception + " (" + function + ")");
}

void GeneralScript::ReportException(const std::string& exception, const std::string& function) {
  if (_instance) {
    _instance->SendExceptionEmail(exception, function);
  } else {
    Log::error(LogTag::DressUp, "exception reported: " + exception + " (" + function + "), no reporter in this scene");
  }
}

void GeneralScript::TakeScreenShot(GameObject* objectToTempHide, GameObject* objectToShowOnScreenShot) {
  currentDateTime = localTime();
  fileNameByDate = stampOf(currentDateTime);
  startRoutine(Capture(Ref<GameObject>(objectToTempHide), Ref<GameObject>(objectToShowOnScreenShot), false, currentDateTime));
}

void GeneralScript::TakeAutoScreenShot(GameObject* objectToTempHide, GameObject* objectToShowOnScreenShot) {
  currentDateTime = localTime();
  fileNameByDate = stampOf(currentDateTime);
  startRoutine(Capture(Ref<GameObject>(objectToTempHide), Ref<GameObject>(objectToShowOnScreenShot), true, currentDateTime));
}

Routine GeneralScript::Capture(Ref<GameObject> hide, Ref<GameObject> show, bool automatic, std::tm moment) {
  if (GameObject* h = hide.get()) h->setActive(false);
  if (GameObject* s = show.get()) s->setActive(true);
  co_await EndOfFrame{};
  int width = 0, height = 0;
  const std::vector<uint8_t> rgb = ScreenCapture::readRgb24(width, height);
  co_await EndOfFrame{};
  if (GameObject* h = hide.get()) h->setActive(true);
  if (GameObject* s = show.get()) s->setActive(false);
  if (rgb.empty() || width <= 0 || height <= 0) {
    Log::warning(LogTag::DressUp, "capture: the screen could not be read, nothing saved");
    co_return;
  }
  if (!Save(PngCodec::encodeRgb(rgb, width, height), moment)) co_return;
  if (automatic) ShowCapture();
}

bool GeneralScript::Save(const std::vector<uint8_t>& encoded, const std::tm& moment) {
  const fs::path folder = fs::path(Application::persistentDataPath()) / "Quorvane";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::warning(LogTag::DressUp, "capture: cannot make " + folder.string() + ": " + ec.message());
    return false;
  }
  const std::string when = momentText(moment);
  const std::vector<uint8_t> png = PngCodec::withText(encoded, kMomentKeyword, when);
  const std::string base = "TempImages" + stampOf(moment);
  fs::path path = folder / (base + ".png");
  for (int n = 2; fs::exists(path, ec) && momentOfPicture(path) != when; ++n) {
    path = folder / (base + "-" + std::to_string(n) + ".png");
  }
  // Written beside the target and renamed, so a full disk leaves no half picture under its name.
  const fs::path part = fs::path(path.string() + ".part");
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    out.close();
    if (!out) {
      fs::remove(part, ec);
      Log::warning(LogTag::DressUp, "capture: cannot write " + path.string());
      return false;
    }
  }
  fs::rename(part, path, ec);
  if (ec) {
    fs::remove(part, ec);
    Log::warning(LogTag::DressUp, "capture: cannot write " + path.string());
    return false;
  }
  imageFinalPath = path.string();
  Log::info(LogTag::DressUp, "capture saved as " + imageFinalPath);
  return true;
}

// Needs the scene's dress-up controller and does nothing without one. Each panel reference is
// optional and skipped on its own.
void GeneralScript::ShowCapture() {
  DressUp* d = DressUp::instance;
  if (!d) return;
  if (AudioSource* s = d->panels.Camerasound.get()) s->play();
  Vibration::Vibrate(50);
  if (ui::Image* picture = d->panels.CaptureImage.get()) picture->sprite = LoadSprite(imageFinalPath);
  if (GameObject* panel = d->panels.PanelForCapture.get()) {
    panel->setActive(true);
    // Turns off just the panel's own image component, while its first child is hidden as a whole
    // object.
    if (auto* own = panel->getComponent<ui::Image>()) own->setEnabled(false);
    if (panel->transform().childCount() > 0) panel->transform().child(0)->gameObject().setActive(false);
  }
}

// Every failure returns nullptr, which ShowCapture assigns as it is.
SpritePtr GeneralScript::LoadSprite(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    Log::warning(LogTag::DressUp, "LoadSprite: no picture at \"" + path + "\"");
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) {
    Log::warning(LogTag::DressUp, "LoadSprite: " + path + " is empty");
    return nullptr;
  }
  Pixmap image = PngCodec::decode(bytes, path);  // an undecodable file logs its own line
  if (image.empty()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = path;
  // The size has to be read before the next line moves the pixmap away.
  sprite->size = {float(image.width()), float(image.height())};
  sprite->pixmap = std::make_shared<const Pixmap>(std::move(image));
  return sprite;
}

}  // namespace qv
