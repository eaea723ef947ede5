#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a value-parameterized table after its `name` field,
// so CTest lists the cases by what they check.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case> &p) const {
    return p.param.name;
  }
};
