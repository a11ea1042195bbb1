#pragma once
// Base of every listener interface. A class may implement several
// interfaces; each interface part is registered on its own list.

class GkEventReceiver {
 public:
  virtual ~GkEventReceiver() = default;
};
