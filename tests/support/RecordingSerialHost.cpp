/*
 * Keeps what a serial job reports through its host, and runs one job to its end on a CommThread;
 * the job number goes in and the result comes back through the same state word.
 */
#include "support/RecordingSerialHost.h"

#include <chrono>
#include <thread>

void TRecordingSerialHost::ShowStatus(const std::string& text)
{
    // Stored before the callback runs, so the callback finds it.
    statuses.push_back(text);
    if (onStatus)
        onStatus();
}

void TRecordingSerialHost::ShowProgress(int min, int max, int pos)
{
    progress.push_back({min, max, pos});
    if (onProgress)
        onProgress(progress.back());
}

void TRecordingSerialHost::SetStatusColour(uint32_t colour)
{
    colours.push_back(colour);
}

void TRecordingSerialHost::TakeBootImage(std::vector<uint8_t>& data, uint32_t& address)
{
    // Hands the image over once: unless refilled, a second call gives no bytes and address 0.
    data = bootImage;
    bootImage.clear();
    address = bootAddress;
    bootAddress = 0;
}

void TRecordingSerialHost::PutErrorHistory(const std::vector<uint8_t>& data)
{
    errorHistory = data;
    errorHistoryReceived = 1;
}

void TRecordingSerialHost::PutSpeedRipple(const std::vector<uint8_t>& data)
{
    speedRipple = data;
    speedRippleReceived = 1;
}

int RunSerialJob(TRecordingSerialHost& host, int job, const TSerialJobConfig& config, int* messageId)
{
    host.SetState(job);
    CommThread thread(host, config);
    thread.WaitFor();
    if (messageId)
        *messageId = thread.MessageId();
    return host.GetState();
}
