#pragma once
// One laid-out row of a row container (a column in vertical writing): where
// it starts and which element comes first. Layout builds and reuses these;
// the container owns them. The other links are not owning: the container,
// the first element, the neighbouring records of the same container and
// the page line (CELine) the row belongs to.

#include <cstdint>

#include "platform/GkObject.h"

class CEContainer;
class CELine;
class CEPart;

class CEContainerLine : public GkObject {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CEContainerLine() = default;
  ~CEContainerLine() override;
  CEContainerLine(const CEContainerLine&) = delete;
  CEContainerLine& operator=(const CEContainerLine&) = delete;

  CEContainer* GetContainer() const { return container_; }
  void SetContainer(CEContainer* container) { container_ = container; }
  CEPart* GetFirstElement() const { return first_; }
  void SetFirstElement(CEPart* element) { first_ = element; }
  CELine* GetPageLine() const { return pageLine_; }
  void SetPageLine(CELine* line) { pageLine_ = line; }
  CEContainerLine* GetPreviousLine() const { return previous_; }
  void SetPreviousLine(CEContainerLine* line) { previous_ = line; }
  CEContainerLine* GetNextLine() const { return next_; }
  void SetNextLine(CEContainerLine* line) { next_ = line; }
  int GetX() const { return x_; }
  void SetX(int x) { x_ = x; }
  int GetBaselineY() const { return baselineY_; }
  void SetBaselineY(int y) { baselineY_ = y; }
  int GetTopY() const { return topY_; }
  void SetTopY(int y) { topY_ = y; }

  /// Container, first element, previous and next line as references, then
  /// x and the baseline. The page line and the top are layout's and not
  /// stored. Read references are checked by the container that owns the
  /// record.
  void Serialize(GkArchive& ar) override;

 private:
  CEContainer* container_ = nullptr;
  CEPart* first_ = nullptr;
  CELine* pageLine_ = nullptr;
  CEContainerLine* previous_ = nullptr;
  CEContainerLine* next_ = nullptr;
  std::int32_t x_ = 0;
  std::int32_t baselineY_ = 0;
  std::int32_t topY_ = 0;
};
