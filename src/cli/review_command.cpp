#include "cli/review_command.h"

#include <ostream>

#include "cli/command_line_ui.h"
#include "cli/json_dump.h"
#include "forms/form_review.h"
#include "store/global_doc.h"
#include "store/text_codec.h"

namespace formet::cli {
namespace {

constexpr const char* kReview = "review";

std::string Plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string JsonOf(const std::string& company, const std::vector<ReviewRow>& rows, const ReviewSummary& summary) {
  std::vector<JsonObject> forms;
  for (const ReviewRow& row : rows) {
    JsonObject boxes = JsonObject::Compact();
    for (size_t b = 0; b < row.boxes.size(); ++b)
      if (!row.boxes[b].empty()) boxes.Text(std::to_string(b + 1), row.boxes[b]);
    std::vector<JsonObject> problems;
    for (const auto& problem : row.problems)
      problems.push_back(JsonObject::Compact()
                             .Text("severity", problem.severity == efile::Severity::Error ? "error" : "warning")
                             .Text("text", problem.what));
    forms.push_back(JsonObject::Compact()
                        .Text("form", row.FormName())
                        .Text("status", ReviewStatusName(row.Status()))
                        .Text("name", row.name)
                        .Text("number", row.number)
                        .Object("boxes", boxes)
                        .Text("state", row.state)
                        .Objects("problems", problems));
  }
  return JsonObject::Compact()
             .Text("company", company)
             .Objects("forms", forms)
             .Number("complete", static_cast<long long>(summary.complete))
             .Number("warnings", static_cast<long long>(summary.warnings))
             .Number("errors", static_cast<long long>(summary.errors))
             .Str() +
         "\n";
}

}  // namespace

bool IsReviewCommand(const std::string& command) { return command == kReview; }

int RunReviewCommand(CGlobalDoc& doc, CommandLineUi& ui, const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err) {
  const bool json = args.size() == 2 && args[1] == "--json";
  if (args.empty() || args.size() > 2 || (args.size() == 2 && !json)) {
    err << "formet-cli: review takes a company name and, if wanted, --json\n";
    return 2;
  }
  if (!LoadCompany(doc, ui, args[0], err, CompanyUse::ReadOnly)) return 1;
  const std::vector<ReviewRow> rows = ReviewForms(ReviewSourceOf(doc));
  const ReviewSummary summary = Summarize(rows);
  if (json) {
    out << JsonOf(doc.CompanyName(), rows, summary);
  } else {
    for (const std::string& line : ProblemLines(rows)) out << Win1252ToUtf8(line) << "\n";
    out << Plural(rows.size(), "form", "forms") << ": " << summary.complete << " complete, "
        << summary.warnings << " with warnings, " << summary.errors << " with errors\n";
  }
  return summary.errors > 0 ? 1 : 0;
}

}  // namespace formet::cli
