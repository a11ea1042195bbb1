#pragma once
// Creates each controller kind once, on first request, and keeps it until
// the table is cleared at exit, so tools keep their settings between uses.
// Kinds are numbered 1 to 100; kind 1 is the selection tool. Each tool
// registers how it is made.

#include <functional>
#include <map>
#include <memory>

#include "controllers/GcController.h"

class GcControllerTable {
 public:
  using Creator = std::function<std::unique_ptr<GcController>()>;

  GcControllerTable() = default;
  GcControllerTable(const GcControllerTable&) = delete;
  GcControllerTable& operator=(const GcControllerTable&) = delete;
  virtual ~GcControllerTable();

  /// Registers how a kind is made (replacing an earlier registration).
  void SetCreator(int kind, Creator creator);
  /// The controller of a kind, made and initialised on first request;
  /// null for a kind nobody registered.
  GcController* GetController(int kind);
  /// The kind of a controller the table made, or 0.
  int GetKind(const GcController* controller) const;
  /// Terminates and deletes every controller made so far.
  void Clear();

 protected:
  /// Makes a new controller of a kind, or null.
  virtual std::unique_ptr<GcController> CreateController(int kind);

 private:
  std::map<int, Creator> creators_;
  std::map<int, std::unique_ptr<GcController>> controllers_;
};
