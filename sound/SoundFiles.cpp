/*
 * Finds the sounds folder beside the executable, loads its three WAV files over the built-in
 * sounds, and words the message that lists the files it could not use. LoadSounds starts from
 * BuiltInSounds. It replaces a slot only when that file exists, decodes and converts to at least
 * two samples. Each failure is recorded with its path and problem, and the built-in sound stays in
 * that slot.
 */
#include "sound/SoundFiles.h"

#include <windows.h>

#include <utility>

#include "base/ExecutableFiles.h"
#include "base/FileStreams.h"
#include "base/ProgramText.h"
#include "base/core/PathText.h"
#include "sound/core/SoundSynthesis.h"

namespace rolva {

// The order matches the slots in LoadSounds: motor, knock, click.
const char* const kSoundFileNames[3] = {"motor.wav", "knock.wav", "click.wav"};

namespace {

const char* ProblemText(WavProblem problem)
{
    switch (problem) {
    case WavProblem::None:
        break;
    case WavProblem::ReadFailed:
        return "ファイルを読み込めませんでした。";
    case WavProblem::NotWave:
        return "WAV形式のファイルではありません。";
    case WavProblem::NoFormat:
        return "音声の形式が書かれていません。";
    case WavProblem::NotPcm:
        return "圧縮された音声です。非圧縮（PCM）の音声だけを使えます。";
    case WavProblem::Channels:
        return "モノラルかステレオの音声だけを使えます。";
    case WavProblem::Bits:
        return "8ビットか16ビットの音声だけを使えます。";
    case WavProblem::Rate:
        return "サンプリング周波数が8000Hzから96000Hzまでの音声だけを使えます。";
    case WavProblem::NoSamples:
        return "音声のデータがありません。";
    case WavProblem::TooLong:
        return "60秒より長い音声は使えません。";
    }
    // WavProblem::None, or a value the switch does not name, gives an empty text.
    return "";
}

}  // namespace

std::string SoundFolderBesideExecutable()
{
    const std::string executable = FileBesideExecutable(".exe");
    return JoinFolderPath(PathFolder(executable, IsTextLeadByte), "sounds", IsTextLeadByte);
}

LoadedSounds LoadSounds(const std::string& folder)
{
    auto sounds = std::make_shared<SoundSet>(BuiltInSounds());
    Sound* const slots[3] = {&sounds->motor, &sounds->knock, &sounds->click};
    LoadedSounds loaded;
    // An empty folder loads no files and reports no problems: every slot keeps its built-in sound.
    for (int i = 0; i < 3 && !folder.empty(); ++i) {
        const std::string path = JoinFolderPath(folder, kSoundFileNames[i], IsTextLeadByte);
        // A missing file is not a problem; the built-in sound is kept without a word.
        if (!IsExistingFile(path))
            continue;
        FileByteSource file(path, FileSharing::Anyone);
        WavAudio audio;
        // A file that exists but cannot be opened is reported as ReadFailed.
        const WavProblem problem = file.IsOpen() ? DecodeWav(file, &audio) : WavProblem::ReadFailed;
        if (problem != WavProblem::None) {
            loaded.problems.push_back({path, problem});
            continue;
        }
        // A sound shorter than two samples at the mixer's rate has nothing to loop or play.
        Sound converted = ToMixerSound(audio);
        if (converted.samples.size() < 2) {
            loaded.problems.push_back({path, WavProblem::NoSamples});
            continue;
        }
        *slots[i] = std::move(converted);
    }
    loaded.sounds = std::move(sounds);
    return loaded;
}

std::string SoundProblemsMessage(const std::vector<SoundFileProblem>& problems)
{
    if (problems.empty())
        return "";
    std::string text = "次の音声ファイルは使えないため、代わりに組み込みの音を使います。";
    // Each file adds a blank line, its path and its reason. Two bad files give the heading
    // followed by two such blocks.
    for (const SoundFileProblem& problem : problems)
        text += "\r\n\r\n" + problem.path + "\r\n" + ProblemText(problem.problem);
    return text;
}

}  // namespace rolva
