/*
 * Maps each status of the three enumerations to the UTF-8 message the workbench shows for it. The
 * messages are string views of literals, so the returned text lasts for the whole program. Ok and
 * Accepted give an empty view. Some statuses share one message, so a message alone does not tell
 * which status produced it.
 */
#include "workbench/core/data_status.h"

namespace zavi {

std::string_view dataStatusMessage(DataStatus status) {
    switch (status) {
        case DataStatus::Ok:
            return {};
        case DataStatus::CapacityExceeded:
            return "データサイズが範囲を越えました。";
        case DataStatus::InvalidCount:
            return "入力データが不正です。";
        case DataStatus::CountTooLarge:
            return "32767を越える件数は扱えません。";
        case DataStatus::FileNotFound:
            return "ファイルがありません";
        case DataStatus::ReadFailed:
            return "ファイルを読み込めません";
        case DataStatus::FileTooLarge:
            return "ファイルが大きすぎます";
        case DataStatus::EmptyFile:
            return "ファイルにデータがありません";
        case DataStatus::InvalidEncoding:
            return "ファイルの文字コードが不正です";
        case DataStatus::LineTooLong:
            return "ファイルの行が長すぎます";
        // These three header and form refusals show one message; only the status itself keeps them
        // apart.
        case DataStatus::BadHeader:
        case DataStatus::PairDataFile:
        case DataStatus::FormMismatch:
            return "入力形式が違います。";
        case DataStatus::BadRecord:
            return "ファイルのデータが不正です";
        // Too few and too many record lines show the same message; the line number that comes with
        // the status tells which case happened.
        case DataStatus::MissingRecords:
        case DataStatus::ExtraRecords:
            return "ファイルのデータ数が見出しの件数と合いません";
        case DataStatus::UnsavableText:
            return "ファイルに保存できない文字があります";
        case DataStatus::UnsavableNumber:
            return "ファイルに保存できない数値があります";
        case DataStatus::WriteFailed:
            return "ファイルを保存できません";
        case DataStatus::InvalidText:
            return "クリップボードの文字が不正です";
    }
    // Reached only for a value outside the enumerators, for example one cast from an integer,
    // which gets the empty view as Ok does.
    return {};
}

std::string_view cellInputMessage(CellInputStatus status) {
    switch (status) {
        case CellInputStatus::Accepted:
            return {};
        case CellInputStatus::EmptyNotAllowed:
            return "入力を省略できません";
        case CellInputStatus::CountBelowOne:
            return "1未満は指定できません";
        case CellInputStatus::CountTooLarge:
            return "32767を越える数値は指定できません";
        case CellInputStatus::TimeOutOfRange:
            // A time out of range shows the same text as DataStatus::InvalidCount.
            return "入力データが不正です。";
    }
    return {};
}

std::string_view transformMessage(TransformStatus status) {
    switch (status) {
        case TransformStatus::Ok:
            return {};
        case TransformStatus::InvalidData:
            return "入力データが不正です。変換できません。";
        case TransformStatus::NotPositive:
            return "変換データが０以下になります。変換できません。";
        case TransformStatus::ZeroParameter:
            return "０は指定できません";
    }
    return {};
}

}  // namespace zavi
