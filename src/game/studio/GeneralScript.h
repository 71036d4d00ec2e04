#pragma once
// Screen capture of the finished look, saved as a PNG in the data folder, and the picture read
// back as a sprite. One per scene that needs it; the first one started is `_instance`.
//
//   file    <persistent data path>/Quorvane/TempImages<stamp>.png, stamp = year month day "_" hour
//           minute second of the local time, each in decimal without leading zeros
//           (2026-12-17 09:05:03 -> TempImages20261217_953.png). Each picture carries its own
//           moment in a PNG text chunk ("Creation Time", "2026-12-17 09:05:03"). A capture in the
//           same second as a picture of its name replaces that picture. The stamp can also name two
//           different moments alike (01:23:45 and 12:34:05 both give "12345"): a picture of
//           another moment (or of none it can read) is never replaced, the new one takes the next
//           name "<stamp>-2", "<stamp>-3", ... that is free or holds a picture of its own second.
//   capture hide `objectToTempHide` and show `objectToShowOnScreenShot` (each when given), wait for
//           the end of the frame, read the screen as 24-bit RGB, wait for the end of the next
//           frame, put both objects back, save. The automatic variant then plays the controller's
//           Camerasound, vibrates 50 ms and shows the picture in its CaptureImage on PanelForCapture.
//   failure a folder or file that cannot be written: one log line, nothing saved, nothing earlier
//           lost; LoadSprite of an empty path, a missing, empty or undecodable file: no sprite and
//           one log line.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/resource/Sprite.h"

namespace qv {

class GeneralScript : public Script<GeneralScript> {
 public:
  static inline Singleton<GeneralScript> _instance;
  static void describe(OpTable<GeneralScript>& ops);
  // The local date and time captures are named by; the system's local time unless replaced
  // (tests, scenario runs). Reset with an empty function.
  static void setLocalTime(std::function<std::tm()> now);
  static std::tm localTime();

  std::tm currentDateTime{};   // the moment of the last capture
  std::string fileNameByDate;  // the time stamp of the last capture
  std::string imageFinalPath;  // the full path of the last saved file; "" when none was saved
  bool isExceptionHandlingSetup = false;

  void start() override;

  void TakeScreenShot(GameObject* objectToTempHide, GameObject* objectToShowOnScreenShot);
  void TakeAutoScreenShot(GameObject* objectToTempHide, GameObject* objectToShowOnScreenShot);
  void ShareImage() {}
  void ShareAutoImage() {}
  // The error-report entry of other components' error handlers: one error line, and the report
  // kept in the fields below (nothing leaves the device).
  void SendExceptionEmail(const std::string& exception, const std::string& function);
  // Hands a caught exception to the running reporter (`_instance`); with none, the error line alone.
  static void ReportException(const std::string& exception, const std::string& function);

  int exceptionsReported = 0;
  std::string lastReportedException, lastReportedFunction;

  // "TempImages" + stamp, for a moment.
  static std::string stampOf(const std::tm& moment);
  // The moment a picture carries: "YYYY-MM-DD hh:mm:ss".
  static std::string momentText(const std::tm& moment);
  static constexpr const char* kMomentKeyword = "Creation Time";
  // The saved picture, or nullptr.
  static SpritePtr LoadSprite(const std::string& path);

 private:
  Routine Capture(Ref<GameObject> hide, Ref<GameObject> show, bool automatic, std::tm moment);
  // Writes the picture under its name (see above); false after one log line.
  bool Save(const std::vector<uint8_t>& png, const std::tm& moment);
  void ShowCapture();
};

}  // namespace qv
