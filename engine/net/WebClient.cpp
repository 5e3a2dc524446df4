/*
 * Runs HTTP GETs in the background with libcurl. A request becomes a Job in a locked queue; the
 * worker thread takes it out, pairs a curl handle with a Transfer and drives the running transfers
 * in one loop. When curl reports an end, the outcome goes through Engine::Post to
 * WebRequest::Finish. The queue and stop flag are shared under the mutex, and easy handles stay
 * with the worker until it is joined.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {

namespace {

// curl's global setup is per process, so several workers must share one call.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl treats a return other than the full size as a write error and ends the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

struct Job {
    std::shared_ptr<WebRequest> request;
    double timeoutSeconds;
};

// curl keeps raw pointers to body and errorText, so a Transfer must stay at one heap address while
// its handle lives.
struct Transfer {
    Job job;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

// One curl multi handle, driven by one thread; requests are queued to it under a lock.
class WebClient::Worker {
public:
    explicit Worker(Engine& engine) : engine_(engine) {
        InitCurlOnce();
        multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("libcurl could not start");
        // Started last, because Run uses multi_ and the members declared after thread_ straight
        // away.
        thread_ = std::thread([this] { Run(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        // After the join no other thread touches the handles. Transfers still running are dropped
        // without posting a result.
        thread_.join();
        for (auto& [easy, transfer] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi_);
    }

    void Add(Job job) {
        {
            std::lock_guard lock(mutex_);
            queued_.push_back(std::move(job));
        }
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        for (;;) {
            std::vector<Job> jobs;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                // Swapping keeps the lock short, so Add does not wait on curl work.
                jobs.swap(queued_);
            }
            for (Job& job : jobs)
                Start(std::move(job));
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
            }
            // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup
            // sent before this call still counts, so a job queued after the swap is picked up
            // promptly.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    void Start(Job job) {
        auto transfer = std::make_unique<Transfer>(Transfer{std::move(job), {}, {}});
        CURL* easy = curl_easy_init();
        if (!easy) {
            Post(std::move(transfer->job), WebResult::ConnectionError, 0, {},
                 "libcurl could not start a request");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, transfer->job.request->Url().c_str());
        // Only web addresses: a file:// or other scheme in a caller's address is refused.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // Whole milliseconds: 2.5 s becomes 2500. The limit covers the entire transfer, redirects
        // included; 0 means no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer->job.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would hit other threads
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl_multi_add_handle(multi_, easy);
        transfers_.emplace(easy, std::move(transfer));
    }

    void Finish(CURL* easy, CURLcode code) {
        // Extracting keeps the Transfer alive until this function returns, beyond the cleanup of
        // its handle.
        auto node = transfers_.extract(easy);
        Transfer& transfer = *node.mapped();
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        // A failed transfer loses its partial body and reports status 0, whereas a 404 keeps both
        // body and status, with the error "HTTP 404".
        if (code != CURLE_OK) {
            std::string error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
            Post(std::move(transfer.job), WebResult::ConnectionError, 0, {}, std::move(error));
        } else if (status >= 400) {
            Post(std::move(transfer.job), WebResult::ProtocolError, status, std::move(transfer.body),
                 "HTTP " + std::to_string(status));
        } else {
            Post(std::move(transfer.job), WebResult::Success, status, std::move(transfer.body), {});
        }
    }

    void Post(Job job, WebResult result, long status, std::string text, std::string error) {
        // The closure shares ownership of the request, so it survives a caller that has let go of
        // it.
        engine_.Post([request = std::move(job.request), result, status, text = std::move(text),
                      error = std::move(error)]() mutable {
            request->Finish(result, status, std::move(text), std::move(error));
        });
    }

    Engine& engine_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Job> queued_;
    bool stopping_ = false;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  // worker thread only
};

WebClient::WebClient(Engine& engine) : worker_(std::make_unique<Worker>(engine)) {}

WebClient::~WebClient() = default;

std::shared_ptr<WebRequest> WebClient::Get(std::string url, double timeoutSeconds) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    worker_->Add(Job{request, timeoutSeconds});
    return request;
}

}  // namespace engine
