// SqlValue: one value of a row as the where-clause evaluator sees it, free of COM.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace tald {

// The outcome of a condition under SQL's three-valued logic: a row passes only when it is true.
enum class SqlTruth : uint8_t { kFalse = 0, kUnknown = 1, kTrue = 2 };

// A date as an automation date: days since 30 December 1899, the fraction being the time of day. Before that day
// the whole days count backwards and the fraction still forwards (-1.25 is 29 December 1899, 06:00).
struct SqlDate {
  double automation = 0;
};

// A value that is present but has no comparable form, such as a shape or a blob: only IS [NOT] NULL sees it.
struct SqlOther {};

// NOLINTNEXTLINE(bugprone-exception-escape): its implicit move throws nothing; the check sees copy paths
class SqlValue {
 public:
  using Data = std::variant<std::monostate, int64_t, double, std::u16string, SqlDate, SqlOther>;

  SqlValue() = default;  // null
  static SqlValue Integer(int64_t value) { return SqlValue(Data(std::in_place_type<int64_t>, value)); }
  static SqlValue Real(double value) { return SqlValue(Data(std::in_place_type<double>, value)); }
  static SqlValue Text(std::u16string value) {
    return SqlValue(Data(std::in_place_type<std::u16string>, std::move(value)));
  }
  static SqlValue Date(double automation_date) { return SqlValue(Data(SqlDate{automation_date})); }
  static SqlValue Other() { return SqlValue(Data(SqlOther{})); }

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsNumber() const { return AsInteger() || AsReal(); }
  const int64_t* AsInteger() const { return std::get_if<int64_t>(&data_); }
  const double* AsReal() const { return std::get_if<double>(&data_); }
  const std::u16string* AsText() const { return std::get_if<std::u16string>(&data_); }
  const SqlDate* AsDate() const { return std::get_if<SqlDate>(&data_); }

  const Data& data() const { return data_; }

 private:
  explicit SqlValue(Data data) : data_(std::move(data)) {}

  Data data_;
};

}  // namespace tald
