// The system's own texts that more than one front end shows: titles and fixed messages.
#pragma once

namespace velmora::msg {

inline constexpr const char* kTitleError = "エラー";
inline constexpr const char* kTitleInput = "入力エラー";
inline constexpr const char* kTitleRead = "リードエラー";

inline constexpr const char* kOutOfRange = "範囲を越えています。";
inline constexpr const char* kEnterValue = "値を入力してください。";
inline constexpr const char* kEnterNumber = "数値を入力してください。";

inline constexpr const char* kDbInvalid = "データベース'gasprop.csv'が不正です。";
inline constexpr const char* kDbMissingOrInvalid =
    "データベース'gasprop.csv'がないか、あるいは不正です。";
inline constexpr const char* kNoMolecularData =
    "データベース'gasprop.csv'に分子データが登録されていません。";

// The database changed on disk while the program runs.
inline constexpr const char* kTitleRestart = "QTRの再起動";
inline constexpr const char* kDbUpdated =
    "データベースが更新されました。QTRを一旦終了し、再起動してください。";

// A file that is not there: the database's time cannot be read, or a document to open.
inline constexpr const char* kFileNotFound = "ファイルが見つかりません。";

// Descriptions of arithmetic and lookup failures, shown under kTitleError.
inline constexpr const char* kDivisionByZero = "0 で除算しました。";
inline constexpr const char* kOverflow = "オーバーフローしました。";
inline constexpr const char* kRootOfNegative = "負の数の平方根は計算できません。";
inline constexpr const char* kPowerOfNegative = "負の数の非整数乗は計算できません。";
inline constexpr const char* kNotANumber = "数値に変換できない値です。";
inline constexpr const char* kIndexOutOfRange = "インデックスが有効範囲にありません。";
inline constexpr const char* kMolarMassNotNumber = "分子量が数値ではありません。";

// The plot's module could not be loaded: the first part, the module's path, the second part,
// then why (the window on a line of its own, velmora-calc in brackets on the same line).
inline constexpr const char* kPlotModuleMissing = "グラフを表示できません。部品 ";
inline constexpr const char* kPlotModuleMissingEnd = " を読み込めませんでした。";

// A result whose mean free path is shorter than ten molecular diameters: the window's mark, the
// plot's band and velmora-calc's warning name it alike.
inline constexpr const char* kDiluteLimit = "希薄気体モデルの適用外";
inline constexpr const char* kTitleWarning = "警告";

}  // namespace velmora::msg
